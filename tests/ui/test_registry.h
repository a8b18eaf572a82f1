// SPDX-License-Identifier: MIT
#pragma once

// The window's Qt Test classes all live in one program, so that a change to the engine or the
// window relinks one test program instead of one per class. Each class registers itself under its
// source file's name; the program runs the class its first argument names, alone in its process,
// with the rest of the arguments passed on to Qt Test.
#include <QObject>

#include <functional>
#include <memory>

namespace quintaro::test {

// The application object a class runs under, as QTEST_MAIN or QTEST_GUILESS_MAIN would make it.
enum class TTestApplication { Widgets, Core };

using TTestFactory = std::function<std::unique_ptr<QObject>()>;

// Registers the class made by factory under the stem of sourceFile ("test_form_game" for
// ".../test_form_game.cpp"). Returns true, for a static initialiser to hold.
bool RegisterTestClass(const char* sourceFile, TTestApplication application, TTestFactory factory);

} // namespace quintaro::test

#define QUINTARO_REGISTER_TEST(TestClass, application)                                             \
    namespace {                                                                                    \
    const bool registered##TestClass = ::quintaro::test::RegisterTestClass(                        \
        __FILE__, application,                                                                     \
        []() -> std::unique_ptr<QObject> { return std::make_unique<TestClass>(); });               \
    }

// In place of QTEST_MAIN and QTEST_GUILESS_MAIN.
#define QUINTARO_TEST_MAIN(TestClass)                                                              \
    QUINTARO_REGISTER_TEST(TestClass, ::quintaro::test::TTestApplication::Widgets)
#define QUINTARO_TEST_GUILESS_MAIN(TestClass)                                                      \
    QUINTARO_REGISTER_TEST(TestClass, ::quintaro::test::TTestApplication::Core)
