// SPDX-License-Identifier: MIT
// The engine's typed entry of results, one key at a time, with the waiting first digit.
#include "game/number_entry.h"

#include "game/wheel_table.h"

namespace quintaro {

namespace {

// The highest first digit that can begin a two-digit result (3 for 30-36).
constexpr int kHighestLeadingDigit = kHighestNumber / 10;

} // namespace

TNumberEntry::TStep TNumberEntry::Digit(int digit) {
    if (digit < 0 || digit > 9) {
        return {TOutcome::Ignored};
    }
    if (PendingDigit) {
        const int number = *PendingDigit * 10 + digit;
        PendingDigit.reset();
        return IsWheelNumber(number) ? TStep{TOutcome::Entered, number} : TStep{TOutcome::Refused};
    }
    if (digit == 0 || digit > kHighestLeadingDigit) {
        return {TOutcome::Entered, digit};
    }
    PendingDigit = digit;
    return {TOutcome::Pending, digit};
}

TNumberEntry::TStep TNumberEntry::Confirm() {
    if (!PendingDigit) {
        return {TOutcome::Ignored};
    }
    const int number = *PendingDigit;
    PendingDigit.reset();
    return {TOutcome::Entered, number};
}

TNumberEntry::TStep TNumberEntry::Cancel() {
    return Clear();
}

TNumberEntry::TStep TNumberEntry::Backspace() {
    return Clear();
}

TNumberEntry::TStep TNumberEntry::Clear() {
    if (!PendingDigit) {
        return {TOutcome::Ignored};
    }
    PendingDigit.reset();
    return {TOutcome::Cleared};
}

} // namespace quintaro
