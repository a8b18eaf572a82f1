// SPDX-License-Identifier: MIT
// The CSV record scanner the list reader and the preview share.
#include "wheel_check/list_reader.h"

namespace quintaro {

void TCsvScanner::Append(char c) {
    FFieldStarted = true;
    std::string& field = FFields.back();
    if (FFields.size() <= kKeptColumns && field.size() < kKeptTokenBytes) {
        field += c;
    }
}

void TCsvScanner::EndField() {
    FFieldStarted = false;
    if (FFields.size() <= kKeptColumns) {
        FFields.emplace_back();
    }
}

bool TCsvScanner::EndRecord() {
    FComplete = true;
    FStarted = false;
    return true;
}

// A doubled quote inside a quoted field is one quote; a quote opens a field only first.
void TCsvScanner::TakeQuote() {
    const bool afterQuote = FAfterQuote;
    FAfterQuote = false;
    FInQuotes = afterQuote || !FFieldStarted;
    if (afterQuote || !FInQuotes) {
        Append('"');
    }
    FFieldStarted = true;
}

bool TCsvScanner::Take(char c) {
    // A new record starts with a field of its own: a quote opening it opens a quoted field.
    if (FComplete) {
        FFields.assign(1, std::string());
        FComplete = false;
        FFieldStarted = false;
    }
    if (!FStarted) {
        FStarted = true;
        FRecordLine = FLine;
    }
    if (FInQuotes) {
        if (c == '"') {
            FInQuotes = false;
            FAfterQuote = true;
            return false;
        }
        FLine += c == '\n' ? 1 : 0;
        Append(c);
        return false;
    }
    if (c == '"') {
        TakeQuote();
        return false;
    }
    FAfterQuote = false;
    if (c == FDelimiter) {
        EndField();
    } else if (c == '\n') {
        ++FLine;
        return EndRecord();
    } else if (c != '\r') {
        Append(c);
    }
    return false;
}

bool TCsvScanner::Flush() {
    if (!FStarted || FComplete) {
        return false;
    }
    FInQuotes = false;
    return EndRecord();
}

} // namespace quintaro
