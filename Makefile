BUILD ?= build
JOBS  ?= $(shell nproc)
PLAY_SECONDS ?= 20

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

# The start-up road from the shipped script: splash, intro screen, a tap on play, the map. It exits
# non-zero when a step of the script fails.
play: build
	@$(BUILD)/bin/farm run --seconds $(PLAY_SECONDS) --script assets/scripts/play.txt --data-dir $(BUILD)/play-data

# Every test suite (engine, framework, toolkit, the game's: each *_tests there is) under
# AddressSanitizer and UndefinedBehaviorSanitizer; it fails when any suite fails.
sanitize: setup
	@cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DFARM_SANITIZE=ON -DFARM_BENCH=OFF >/dev/null
	@cmake --build build-sanitize -j$(JOBS)
	@ran=0; failed=""; for t in build-sanitize/bin/*_tests; do \
	  [ -x "$$t" ] || continue; echo "== $$t"; ran=$$((ran + 1)); \
	  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 $$t --gtest_brief=1 || failed="$$failed $$(basename $$t)"; \
	done; [ $$ran -gt 0 ] || { echo "no test suite was built"; exit 1; }; \
	[ -z "$$failed" ] || { echo "failed under the sanitizers:$$failed"; exit 1; }

bench: build
	@for b in $(BUILD)/bin/bench_*; do echo "== $$b"; $$b; done

# Runs every fuzz target for FUZZ_SECONDS each with Debian's clang 14, from its seeds in
# fuzz/corpus/<target>; new inputs go to build-fuzz/corpus, a crashing one to build-fuzz/artifacts.
FUZZ_SECONDS ?= 60
fuzz:
	@scripts/setup --fuzz
	@cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DFARM_FUZZ=ON \
	  -DFARM_BENCH=OFF >/dev/null
	@cmake --build build-fuzz -j$(JOBS) --target fuzzers
	@mkdir -p build-fuzz/artifacts
	@failed=""; for f in build-fuzz/bin/fuzz_*; do n=$$(basename $$f); echo "== $$n"; \
	  mkdir -p build-fuzz/corpus/$$n fuzz/corpus/$$n; \
	  $$f -max_total_time=$(FUZZ_SECONDS) -rss_limit_mb=1024 -timeout=30 -artifact_prefix=build-fuzz/artifacts/$$n- \
	    build-fuzz/corpus/$$n fuzz/corpus/$$n || failed="$$failed $$n"; \
	done; [ -z "$$failed" ] || { echo "fuzz targets that failed:$$failed"; exit 1; }

clean:
	@rm -rf $(BUILD) build-sanitize build-fuzz
