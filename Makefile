BUILD ?= build
JOBS  ?= $(shell nproc)
PLAY_SECONDS ?= 10

.PHONY: all setup configure build test play sanitize bench fuzz clean

all: build

setup:
	@scripts/setup

configure: setup
	@cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD) -j$(JOBS)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j$(JOBS)

play: build
	@$(BUILD)/bin/farm run --seconds $(PLAY_SECONDS) --data-dir $(BUILD)/play-data

# Engine tests under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFARM_SANITIZE=ON -DFARM_BENCH=OFF >/dev/null
	@cmake --build build-sanitize -j$(JOBS) --target engine_tests
	@build-sanitize/bin/engine_tests

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

# Runs every fuzz target for 60 s each (clang only).
fuzz: setup
	@CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARM_FUZZ=ON -DFARM_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j$(JOBS)
	@for f in build-fuzz/bin/fuzz_*; do echo "== $$f"; $$f -max_total_time=60 -rss_limit_mb=1024 || exit 1; done

clean:
	@rm -rf $(BUILD) build-sanitize build-fuzz
