# Two commands do everything: `make run` and `make test`. Each installs what is missing first.
BUILD_DIR ?= build
BENCH_DIR ?= build-bench
GENERATOR := $(shell command -v ninja >/dev/null 2>&1 && echo Ninja || echo "Unix Makefiles")
JOBS ?= $(shell nproc 2>/dev/null || echo 4)
WERROR ?= OFF

.PHONY: all setup configure build run test bench format clean

all: build

setup:
	@bash scripts/setup

configure: setup
	@cmake -S . -B $(BUILD_DIR) -G "$(GENERATOR)" -DVEXTAL_WERROR=$(WERROR) >/dev/null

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

clean:
	@rm -rf $(BUILD_DIR) $(BENCH_DIR)
