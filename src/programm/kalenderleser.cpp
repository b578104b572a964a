// horalo-kalenderleser -- DATEI: reads one calendar as the import does and
// writes the answer to standard output. Horalo starts it for every calendar
// from outside, with limits on memory and CPU time (dokument/leserprozess.h);
// whatever a file does to it, it does not reach the window.
#include "dokument/kalenderlesen.h"
#include "dokument/leserantwort.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>

#include <unistd.h>

namespace {

// The status the program reads as "the memory it may have is spent".
constexpr int speicher_zu_ende = 3;

bool alles_schreiben(const QByteArray& bytes)
{
    const char* p = bytes.constData();
    qsizetype rest = bytes.size();
    while (rest > 0) {
        const ssize_t n = ::write(STDOUT_FILENO, p, static_cast<std::size_t>(rest));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        rest -= n;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3 || std::strcmp(argv[1], "--") != 0) {
        std::fputs("horalo-kalenderleser: wird von Horalo gestartet, nicht von Hand.\n", stderr);
        return 2;
    }
    try {
        const QByteArray antwort =
            horalo::antwort_schreiben(horalo::kalender_hier_einlesen(QFile::decodeName(argv[2])));
        return alles_schreiben(antwort) ? 0 : 1;
    } catch (const std::bad_alloc&) {
        return speicher_zu_ende;
    }
}
