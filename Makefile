# SPDX-License-Identifier: MIT
# The two entry points: `make run` and `make test` (see README.md).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
ifeq ($(CI),true)
override CMAKE_ARGS += -DQUINTARO_WERROR=ON
endif

.PHONY: run test check build configure sanitize fuzz package autopkgtest windows test-windows

# The program alone: neither the tests nor the benchmarks, whose packages only
# `make test` installs.
run:
	scripts/install-deps run
	$(MAKE) build CMAKE_ARGS="$(CMAKE_ARGS) -DQUINTARO_BUILD_TESTS=OFF -DQUINTARO_BUILD_BENCH=OFF"
	$(BUILD_DIR)/src/quintaro

test:
	scripts/install-deps test
	$(MAKE) build CMAKE_ARGS="$(CMAKE_ARGS) -DQUINTARO_BUILD_TESTS=ON -DQUINTARO_BUILD_BENCH=ON"
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# The quick checks, before any build: every C++ file as clang-format writes it, clang-tidy with
# .clang-tidy over the program's sources (on a build folder configured for it, nothing compiled),
# the licence lines, no include cycle and no upward include between folders (see README.md).
check:
	scripts/install-deps check
	scripts/check-format
	scripts/check-spdx
	scripts/check-role-lines
	scripts/check-include-cycles
	scripts/check-folder-rule
	scripts/check-tidy -j $(JOBS)

# The whole test suite again under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize:
	scripts/install-deps test
	$(MAKE) build BUILD_DIR=build-sanitize \
		CMAKE_ARGS="$(CMAKE_ARGS) -DQUINTARO_SANITIZE=ON -DQUINTARO_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug"
	ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 LSAN_OPTIONS=suppressions=$(CURDIR)/tests/lsan.supp \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
		ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# Bounded libFuzzer runs of the JPEG decoder, the banner-link reader and the result file reader
# (see fuzz/README.md).
fuzz:
	scripts/install-deps test
	fuzz/run

# The Debian source package and the program's binary package, built from it by dpkg-buildpackage
# with debian/rules in a folder of their own, and checked with lintian and the metadata validators
# (see README.md). Reproducible: its times come from SOURCE_DATE_EPOCH, by default the last
# commit's. The tests run in the build unless DEB_BUILD_OPTIONS says nocheck.
PACKAGE_DIR ?= build-package
package:
	scripts/install-deps package
	cmake/build-package $(PACKAGE_DIR)
	cmake/check-package $(PACKAGE_DIR)/quintaro_*.deb

# The package's own tests (debian/tests) against the package installed on this machine, which
# they install and then remove again: for CI and for a machine of its own, as root or with sudo.
autopkgtest:
	scripts/install-deps autopkgtest
	cmake/run-autopkgtest $(PACKAGE_DIR)

# The Windows program, cross-compiled, and its two packages in build-windows/: a portable zip and
# an installer (see README.md). The Windows builds of Qt, libjpeg-turbo and GoogleTest are made
# from Debian's sources once, into ${XDG_CACHE_HOME:-~/.cache}/quintaro/, and reused.
WINDOWS_BUILD_DIR ?= build-windows
windows:
	scripts/install-deps windows
	cmake/windows/build $(WINDOWS_BUILD_DIR) windows_packages

# The engine, picture and window tests under Wine, then the packages: the zip's program started
# under Wine on an X server, and the installer run silently, started and uninstalled.
test-windows: windows
	cmake/windows/build $(WINDOWS_BUILD_DIR) all
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j 1
	cmake/windows/test-packages $(WINDOWS_BUILD_DIR)

# Every build folder is a Ninja one (see cmake/configure).
configure:
	cmake/configure $(BUILD_DIR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
