// SPDX-License-Identifier: MIT
// The one program of the window's Qt Test classes: `window_tests NAME [Qt Test arguments]` runs
// the class registered under NAME, set up as QTEST_MAIN (or QTEST_GUILESS_MAIN) would set it up.
#include "test_registry.h"
#include "ui/desktop/toolkit_language.h"
#include "ui/kit/accessible_guards.h"

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace quintaro::test {

namespace {

struct TRegisteredClass {
    TTestApplication Application;
    TTestFactory Make;
};

std::map<std::string, TRegisteredClass>& Registry() {
    static std::map<std::string, TRegisteredClass> registry;
    return registry;
}

std::string FileStem(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.substr(0, name.find_last_of('.'));
}

int ListClasses(const char* program) {
    std::fprintf(stderr, "usage: %s NAME [Qt Test arguments]\nNAME is one of:\n", program);
    for (const auto& [name, registered] : Registry()) {
        std::fprintf(stderr, "  %s\n", name.c_str());
    }
    return 2;
}

template <class TApplication> int Run(const TRegisteredClass& registered, int argc, char** argv) {
    TApplication application(argc, argv);
    application.setAttribute(Qt::AA_Use96Dpi, true);
    // The toolkit speaks the program's language in the tests as in the program.
    quintaro::ui::InstallToolkitTranslation(application);
    // As the program installs them at its start: every window is read as a reader would read it.
    quintaro::ui::InstallAccessibleGuards();
    const std::unique_ptr<QObject> test = registered.Make();
    return QTest::qExec(test.get(), argc, argv);
}

} // namespace

bool RegisterTestClass(const char* sourceFile, TTestApplication application, TTestFactory factory) {
    Registry().emplace(FileStem(sourceFile), TRegisteredClass{application, std::move(factory)});
    return true;
}

} // namespace quintaro::test

int main(int argc, char* argv[]) {
    using namespace quintaro::test;
    const auto found = argc < 2 ? Registry().end() : Registry().find(argv[1]);
    if (found == Registry().end()) {
        return ListClasses(argv[0]);
    }
    // Qt Test sees the program's name and whatever follows the class's name.
    std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 2, argv + argc);
    arguments.push_back(nullptr);
    int count = argc - 1;
    if (found->second.Application == TTestApplication::Core) {
        return Run<QCoreApplication>(found->second, count, arguments.data());
    }
    return Run<QApplication>(found->second, count, arguments.data());
}
