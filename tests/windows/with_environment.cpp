// SPDX-License-Identifier: MIT
// Runs a program with environment variables that Wine does not pass on from the host: Wine keeps
// every variable whose name starts with QT_ to itself, and the tests set the toolkit's platform,
// font folder and logging through such variables. The test runner hands them over as arguments.
//
// Usage: with_environment NAME=VALUE... -- PROGRAM [ARGUMENTS]
// Exits with the program's exit status, or 125 when it cannot start it.
#include <windows.h>

#include <cstdio>
#include <string>

namespace {

constexpr int kCannotStart = 125;

// One argument as the Microsoft C runtime splits a command line again: quoted when it holds a
// space, a tab or a quote, with the backslashes before a quote doubled.
std::wstring Quoted(const std::wstring& argument) {
    if (!argument.empty() && argument.find_first_of(L" \t\"") == std::wstring::npos) {
        return argument;
    }
    std::wstring quoted = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t character : argument) {
        if (character == L'\\') {
            ++backslashes;
            continue;
        }
        quoted.append(character == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        backslashes = 0;
        quoted += character;
    }
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

bool SetVariable(const std::wstring& assignment) {
    const std::size_t equals = assignment.find(L'=');
    if (equals == 0 || equals == std::wstring::npos) {
        std::fwprintf(stderr, L"with_environment: not NAME=VALUE: %ls\n", assignment.c_str());
        return false;
    }
    return SetEnvironmentVariableW(assignment.substr(0, equals).c_str(),
                                   assignment.substr(equals + 1).c_str()) != 0;
}

int Run(std::wstring commandLine) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fwprintf(stderr, L"with_environment: cannot start %ls (error %lu)\n",
                      commandLine.c_str(), GetLastError());
        return kCannotStart;
    }
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = kCannotStart;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    int next = 1;
    for (; next < argc && std::wstring(argv[next]) != L"--"; ++next) {
        if (!SetVariable(argv[next])) {
            return kCannotStart;
        }
    }
    if (next + 1 >= argc) {
        std::fwprintf(stderr, L"usage: with_environment NAME=VALUE... -- PROGRAM [ARGUMENTS]\n");
        return kCannotStart;
    }
    std::wstring commandLine = Quoted(argv[next + 1]);
    for (int i = next + 2; i < argc; ++i) {
        commandLine += L" " + Quoted(argv[i]);
    }
    return Run(commandLine);
}
