// Test-only: a library that the loader finds only on a path the tests never give it.
extern "C" int fakeoci_helper() {
    return 1;
}
