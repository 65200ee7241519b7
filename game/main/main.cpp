// Entry point of the game executable.
#include <cstdio>

int main(int argc, char** argv)
{
    (void)argc;
    (void)argv;
    std::puts("Halcyra");
    return 0;
}
