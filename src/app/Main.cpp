#include <cstdio>

#include "app/Version.h"

int main() {
    std::printf("Homeroom %s\n", hr::GameVersion);
    return 0;
}
