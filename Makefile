# The two commands a new machine needs: `make run` and `make test`.
.PHONY: run test bench fuzz deps debug clean

JOBS ?= $(shell nproc)

deps:
	@scripts/setup-deps.sh

build/release/build.ninja: | deps
	cmake --preset release >/dev/null

build/asan/build.ninja: | deps
	cmake --preset asan >/dev/null

run: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target gravimo-demo
	build/release/demo/gravimo-demo

# The tests run under a virtual X server, so the real-window (SDL) tests run too.
test: deps build/asan/build.ninja
	cmake --build build/asan -j $(JOBS)
	xvfb-run -a -s "-screen 0 1024x768x24 -noreset" ctest --test-dir build/asan --output-on-failure -j $(JOBS)

bench: deps build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	scripts/run-benchmarks.sh build/release

fuzz: deps
	cmake --preset fuzz >/dev/null
	cmake --build build/fuzz -j $(JOBS)
	scripts/run-fuzzers.sh build/fuzz

debug: deps
	cmake --preset debug >/dev/null
	cmake --build build/debug -j $(JOBS)

clean:
	rm -rf build
