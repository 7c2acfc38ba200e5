// A stand-in for the loader: records the arguments it was given, one a line, in arguments.txt of
// the working directory, so that a test reads what reached the program, not what was written.
#include <cstdio>

int main(int argc, char** argv) {
    std::FILE* out = std::fopen("arguments.txt", "wb");
    if (!out)
        return 1;
    for (int i = 1; i < argc; ++i)
        std::fprintf(out, "%s\n", argv[i]);
    return std::fclose(out) == 0 ? 0 : 1;
}
