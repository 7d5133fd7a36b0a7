/*
 * Writes one line per traced event, each starting with the current frame number. Install hooks the
 * printer into the host's bus, analytics and vibration, whose callbacks end in the private print
 * methods; autoplay steps are passed in by the caller.
 */
#include "app/TracePrinter.h"

#include "host/GameHost.h"

namespace Tavrilo::App {

void TracePrinter::Install(Host::GameHost& host) {
    host_ = &host;
    // The observer is bound to this object's address, so the printer must not move; its copying is
    // deleted.
    host.process().raiseTrace = Kelbrin::RaiseMonitor::TraceObserver::Bind<&TracePrinter::Print>(this);
    host.analytics().onEvent = [this](std::string_view name) { PrintAnalytics(name); };
    host.recordedVibration().onRequest = [this](const Platform::RecordingVibration::Request& request) {
        PrintVibration(request);
    };
}

void TracePrinter::Stop() {
    // The flag silences callbacks that stay connected. host_ is null if Install was never called.
    printing_ = false;
    if (host_ != nullptr) {
        host_->analytics().onEvent = nullptr;
    }
}

void TracePrinter::Print(std::string_view fieldName) {
    if (printing_) {
        out_ << runtime_.FrameNumber() << ' ' << fieldName << '\n';
    }
}

void TracePrinter::PrintVibration(const Platform::RecordingVibration::Request& request) {
    if (printing_) {
        out_ << runtime_.FrameNumber() << " vibrate=" << request.Describe() << '\n';
    }
}

void TracePrinter::PrintAutoplayStep(std::string_view stepId) {
    if (printing_) {
        out_ << runtime_.FrameNumber() << " autoplay:" << stepId << '\n';
    }
}

void TracePrinter::PrintAnalytics(std::string_view eventName) {
    if (printing_) {
        out_ << runtime_.FrameNumber() << " analytics:" << eventName << '\n';
    }
}

} // namespace Tavrilo::App
