// A DLL named oci.dll for the tests of the library search: it does nothing, its being loaded is
// what they look at.
extern "C" __declspec(dllexport) int plantedOci() {
    return 1;
}
