# The two commands of the README. Each one does all of the set-up on a fresh machine: the
# Debian packages (tools/install-deps.sh), the CMake configure and the build.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")

.PHONY: all deps configure build run test sanitize clean format

all: build

deps:
	@./tools/install-deps.sh

configure: deps
	@if [ ! -f $(BUILD_DIR)/CMakeCache.txt ]; then \
	  GEN=$$(command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles"); \
	  cmake -S . -B $(BUILD_DIR) -G "$$GEN" -DCMAKE_BUILD_TYPE=RelWithDebInfo; \
	fi

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@./tools/run.sh $(BUILD_DIR)/scrapline

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# The tests under the address and undefined-behaviour sanitizers, in a build of their own.
sanitize: deps
	@cmake -S . -B build-asan -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Debug -DSCRAPLINE_SANITIZE=ON -DSCRAPLINE_BENCH=OFF
	@cmake --build build-asan -j $(JOBS)
	@cd build-asan && ctest --output-on-failure -j $(JOBS)

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i --style=file

clean:
	@rm -rf $(BUILD_DIR) build-asan
