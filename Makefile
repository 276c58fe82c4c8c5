# Two commands do everything: `make run` and `make test`. Each installs what is missing first.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
WERROR ?= OFF
# Clean builds are mostly header parsing and debug information: the build precompiles the common
# headers and, unless DEBUG=ON, leaves debug information out (a debugger wants DEBUG=ON).
DEBUG ?= OFF
ifeq ($(DEBUG),ON)
  OPT_FLAGS := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g -DNDEBUG"
else
  OPT_FLAGS := -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG"
endif
# lld (scripts/setup) links the test binaries several times faster than the default linker.
LINK_FLAGS := -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=lld

.PHONY: all setup configure build run test bench format clean test-asan fuzz

all: build

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G "$(GENERATOR)" -DVEXTAL_WERROR=$(WERROR) -DVEXTAL_PCH=ON \
	  $(OPT_FLAGS) $(LINK_FLAGS) >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run $(BUILD_DIR)/src/vextal

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

bench: setup
	@cmake -S . -B $(BENCH_DIR) -G "$(GENERATOR)" -DCMAKE_BUILD_TYPE=Release -DVEXTAL_TESTS=OFF -DVEXTAL_BENCH=ON >/dev/null
	@cmake --build $(BENCH_DIR) -j $(JOBS) --target vextal_bench
	@$(BENCH_DIR)/bench/vextal_bench

format:
	@find src tests bench \( -name '*.cpp' -o -name '*.h' \) -print0 | xargs -0 clang-format -i

# Sanitizers and fuzzing (fuzz/README.md): both build with clang in folders of their own.
ASAN_DIR ?= build-asan
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
SANITIZE := -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer
# Optimised, with assertions and line tables (enough for the sanitizers' stack traces).
SAN_BUILD := -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -gline-tables-only" \
  -DCMAKE_CXX_COMPILER=clang++ $(LINK_FLAGS)

test-asan: setup
	@cmake -S . -B $(ASAN_DIR) -G "$(GENERATOR)" $(SAN_BUILD) -DVEXTAL_PCH=ON \
	  -DCMAKE_CXX_FLAGS="$(SANITIZE)" >/dev/null
	@cmake --build $(ASAN_DIR) -j $(JOBS)
	@cd $(ASAN_DIR) && ASAN_OPTIONS=detect_stack_use_after_return=1:strict_string_checks=1 \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	  LSAN_OPTIONS=suppressions=$(CURDIR)/scripts/lsan.supp:print_suppressions=0 \
	  ctest --output-on-failure -j $(JOBS)

fuzz: setup
	@cmake -S . -B $(FUZZ_DIR) -G "$(GENERATOR)" $(SAN_BUILD) -DVEXTAL_TESTS=OFF -DVEXTAL_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link $(SANITIZE)" >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target vextal_fuzzers
	@bash fuzz/run $(FUZZ_DIR) $(FUZZ_SECONDS)

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR) $(ASAN_DIR) $(FUZZ_DIR)
