// GameData::TutorialData: whether the player has walked once, which ends the swipe hint.
#pragma once

namespace Tavrilo::GameDataRecords {

class TutorialData {
public:
    TutorialData() = default;
    explicit TutorialData(bool swiped) : hasSwipedToMove(swiped) {}
    template <class V> void Visit(V& v) { v("hasSwipedToMove", hasSwipedToMove); }
    bool operator==(const TutorialData&) const = default;

    bool HasSwipedToMove() const { return hasSwipedToMove; }
    void SetHasSwipedToMove(bool swiped) { hasSwipedToMove = swiped; }

private:
    bool hasSwipedToMove = false;
};

} // namespace Tavrilo::GameDataRecords
