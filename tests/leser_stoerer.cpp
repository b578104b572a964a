// A reader that misbehaves as a file could make the real one do: the first
// word of the file says how. The wall around the reader must turn each into
// its German message.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

int main(int argc, char* argv[])
{
    if (argc != 3 || std::strcmp(argv[1], "--") != 0)
        return 2;
    std::string wie;
    std::ifstream(argv[2]) >> wie;
    if (wie == "absturz") {
        // Under AddressSanitizer its own handler would turn the signal into a
        // report and an exit code; a real reader's crash ends it by the signal.
        std::signal(SIGSEGV, SIG_DFL);
        std::raise(SIGSEGV);
    } else if (wie == "rechnen") {
        volatile unsigned long n = 0;
        for (;;)
            n = n + 1;
    } else if (wie == "speicher") {
        // Until the limit on the address space stops it, each block touched so
        // the memory is really taken; then as the real reader ends.
        std::vector<char*> bloecke;
        try {
            for (;;) {
                char* b = new char[16 << 20];
                std::memset(b, 1, 16 << 20);
                bloecke.push_back(b);
            }
        } catch (const std::bad_alloc&) {
            return 3;
        }
    } else if (wie == "schlafen") {
        // Says who it is beside the file, so a test can see it ended: as a
        // link, since it may write no file.
        if (::symlink(std::to_string(::getpid()).c_str(), (std::string(argv[2]) + ".pid").c_str()) != 0)
            return 1;
        std::this_thread::sleep_for(std::chrono::hours(1));
    } else if (wie == "muell") {
        std::fputs("HORALO-KALENDERLESER 1\neintrag\tMo\t99999\nENDE\n", stdout);
    } else if (wie == "riesig") {
        const std::string zeile(1 << 20, 'x');
        for (;;)
            if (std::fwrite(zeile.data(), 1, zeile.size(), stdout) != zeile.size())
                return 1;
    }
    return 0;
}
