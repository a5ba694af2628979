// Entry point of the game's executable.
#include <cstdio>

int main(int argc, char** argv)
{
    std::printf("wedding: the game is not built yet.\n");
    return 0;
}
