// SPDX-License-Identifier: MIT
// The engine's typed entry of results, one key at a time, with the waiting first digit.
#pragma once

#include <optional>

namespace quintaro {

// Typed entry of a result, one key at a time. A first digit 0 or 4-9 cannot
// start a two-digit result and is entered at once; a first digit 1-3 waits for
// a second digit (10-36 entered at once, 37-39 refused) or for a confirming key.
class TNumberEntry {
public:
    enum class TOutcome {
        Pending, // a first digit waits; Number is it
        Entered, // Number is the result to record
        Refused, // the digits make no result; nothing is pending any more
        Cleared, // the pending digit was taken back
        Ignored, // the key had nothing to act on
    };

    struct TStep {
        TOutcome Outcome;
        int Number = -1;
        bool operator==(const TStep&) const = default;
    };

    TStep Digit(int digit);
    TStep Confirm();   // Enter, Return or Space
    TStep Cancel();    // Escape
    TStep Backspace(); // removes the last digit, which is the only one

    std::optional<int> Pending() const { return PendingDigit; }

private:
    TStep Clear();

    std::optional<int> PendingDigit;
};

} // namespace quintaro
