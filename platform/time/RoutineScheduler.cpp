/*
 * Drives started coroutines from one suspension to the next. Start takes over the frame, files an
 * entry and runs the first step; Tick checks each entry's owner and wait before resuming it.
 * Resume and End destroy finished or stopped frames and leave the entry with an empty frame; only
 * Tick erases such entries, so a routine may start or stop others while the list is being walked.
 */
#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/scene/SceneObject.h"
#include "platform/time/Time.h"
#include "util/Assert.h"

namespace Platform {

namespace {

// A seconds wait counts as over this little before its end: waits summed from decimal frame times
// (0.1 + 0.1 + 0.1 against 0.3) would otherwise slip a whole frame.
constexpr double WAIT_TOLERANCE = 1e-5;

// Routines run only on an owner whose object is active in a loaded scene.
bool IsSwitchedOn(const Behaviour& owner) {
    const SceneObject& object = owner.GetSceneObject();
    return object.GetScene() != nullptr && object.ActiveInHierarchy();
}

std::string Describe(const Behaviour& owner) {
    return std::string(owner.TypeName()) + " on \"" + owner.GetSceneObject().name + "\"";
}

} // namespace

RoutineScheduler::~RoutineScheduler() {
    MORVALT_ASSERT(!ticking_, "the routine scheduler was destroyed by one of its own routines");
    for (const auto& entry : entries_) {
        if (entry->frame) {
            entry->frame.destroy();
        }
    }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    const Routine::Frame frame = routine.Release();
    MORVALT_ASSERT(frame, "started a routine that was already started or moved from");
    if (!IsSwitchedOn(owner)) {
        // Release emptied the Routine, so its destructor no longer frees the frame; a refusal has
        // to do it here.
        frame.destroy();
        if (log_ != nullptr) {
            log_->Warning("Routine not started: " + Describe(owner) + " is switched off");
        }
        return {};
    }
    frame.promise().time = &time_;
    entries_.push_back(
        std::make_unique<Entry>(Entry{nextId_++, Handle<Behaviour>(&owner), owner.DisableCount(), frame}));
    // Entries live on the heap, so this reference survives the list growing when the first step
    // starts further routines.
    Entry& entry = *entries_.back();
    Resume(entry);
    // A routine that finished in its first step still gets a non-empty handle, for which IsRunning
    // gives false.
    return {entry.id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (Entry* entry = Find(handle)) {
        End(*entry);
    }
}

void RoutineScheduler::StopAll(const Behaviour& owner) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i]->owner.Get() == &owner) {
            End(*entries_[i]);
        }
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    const Entry* entry = Find(handle);
    return entry != nullptr && entry->frame && !entry->stopped;
}

void RoutineScheduler::Tick() {
    MORVALT_ASSERT(!ticking_, "Tick was called from inside a routine");
    ticking_ = true;
    const std::uint64_t frame = time_.FrameCount();
    const double now = time_.FrameClock();
    // Routines started during this pass suspended in this frame, so the size at the start suffices.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Entry& entry = *entries_[i];
        if (!entry.frame) {
            continue;
        }
        const Behaviour* owner = entry.owner.Get();
        // Tested before the wait, so a routine in a long wait ends at the next Tick, not when its
        // time is up.
        if (owner == nullptr || !IsSwitchedOn(*owner) || owner->DisableCount() != entry.ownerDisableCount) {
            End(entry);
            continue;
        }
        const Routine::promise_type& wait = entry.frame.promise();
        // Suspended in frame 7, a routine resumes in frame 8 at the earliest, even after
        // WaitSeconds(0). With resumeAt 0.3, a clock of 0.299995 is enough.
        if (wait.suspendedInFrame >= frame ||
            (wait.waitsForSeconds && now + WAIT_TOLERANCE < wait.resumeAt)) {
            continue;
        }
        Resume(entry);
    }
    ticking_ = false;
    // Done after the pass, since erasing inside it would shift the indexes; the remaining entries
    // keep the order Find needs.
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& entry) { return !entry->frame; });
}

void RoutineScheduler::Resume(Entry& entry) {
    entry.running = true;
    entry.frame.resume();
    entry.running = false;
    // The promise catches what a step throws, so resume returns normally and the error shows up
    // here. It must be reported before the frame, which holds it, is destroyed.
    if (entry.frame.promise().error) {
        ReportFailure(entry);
    } else if (!entry.stopped && !entry.frame.done()) {
        return;
    }
    entry.frame.destroy();
    entry.frame = {};
}

void RoutineScheduler::End(Entry& entry) {
    if (!entry.frame) {
        return;
    }
    if (entry.running) {
        // Resume destroys the frame once the current step has suspended or returned.
        entry.stopped = true;
        return;
    }
    entry.frame.destroy();
    entry.frame = {};
}

void RoutineScheduler::ReportFailure(const Entry& entry) {
    if (log_ == nullptr) {
        return;
    }
    std::string what = "an unknown exception";
    try {
        std::rethrow_exception(entry.frame.promise().error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    const Behaviour* owner = entry.owner.Get();
    const std::string whose = owner != nullptr ? Describe(*owner) : std::string("a destroyed behaviour");
    log_->Write(LogType::Exception, "Routine of " + whose + " ended by " + what);
}

RoutineScheduler::Entry* RoutineScheduler::Find(RoutineHandle handle) const {
    // Entries stay in start order, so their ids ascend.
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), handle.id,
                         [](const std::unique_ptr<Entry>& e, std::uint64_t id) { return e->id < id; });
    // The search gives the first id not below the wanted one; for 0 or an erased id that is a
    // later entry or the end, hence the equality test.
    return it != entries_.end() && (*it)->id == handle.id ? it->get() : nullptr;
}

} // namespace Platform
