// Test-only: a library that depends on one the loader cannot find, as an Oracle client whose own
// libraries are not on the loader's path.
extern "C" int fakeoci_helper();

extern "C" int fakeoci_needs_helper() {
    return fakeoci_helper();
}
