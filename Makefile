# The two commands: `make run` and `make test`. Both set up a fresh Debian 12 machine first.
.PHONY: run test setup build fuzz-build

setup:
	@scripts/setup-debian

build: setup
	@[ -f build/release/build.ninja ] || cmake --preset release >/dev/null
	@cmake --build --preset release

fuzz-build: setup
	@[ -f build/fuzz/build.ninja ] || cmake --preset fuzz >/dev/null
	@cmake --build --preset fuzz

test: build fuzz-build
	@ctest --preset release

run: build
	@scripts/run
