# The two entry points: `make run` and `make test` (see README.md).
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
CMAKE_ARGS ?=
ifeq ($(CI),true)
CMAKE_ARGS += -DQUINTARO_WERROR=ON
endif

.PHONY: run test build configure

run:
	scripts/install-deps run
	$(MAKE) build
	@echo "Built in $(BUILD_DIR)."

test:
	scripts/install-deps test
	$(MAKE) build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

configure:
	cmake -S . -B $(BUILD_DIR) $(CMAKE_ARGS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)
