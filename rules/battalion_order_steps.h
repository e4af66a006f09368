#pragma once
// What the battalion orders share: the flags they hold while they run, the steps every order repeats,
// and how an order given by a person ends.

#include <cstdint>

// Sets a run flag or display switch for as long as it lives and gives it the other value when it goes,
// so that no return of an order leaves it behind.
class ScopedFlag {
  public:
    ScopedFlag(bool& flag, bool whileRunning) : flag_(flag), after_(!whileRunning) { flag_ = whileRunning; }
    ~ScopedFlag() { flag_ = after_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

  private:
    bool& flag_;
    bool after_;
};

// A signed target (-t: the target behind) made a plain one: the unit turns about first when it is
// behind, logged and without cost. Answers t.
int32_t FaceSignedTarget(int32_t unit, int32_t signedTarget);

// The move of a unit whose range is current: selected, moved to `hex` and, with `reselect`, selected
// again. Nothing for NoHex.
void MoveUnitOfOrder(int32_t unit, int32_t hex, bool reselect);

// The end of an order given by a person: the leader is selected again when its number is at least
// `least`. Nothing while the computer moves.
void ReselectLeaderForPerson(int32_t leader, int32_t least);

// "No Targets Found." with the warning sound, for a person only.
void ReportNoTargetsForPerson();
