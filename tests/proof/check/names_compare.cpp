// Compares the check's Java identifier rule with Java's own, code point by code point, on the
// digits JavaNames printed. Code points Java's Unicode tables do not know are left out: Qt's
// tables may be of a newer Unicode. Usage: orvane-check-names FILE
#include "check/check.h"

#include <QFile>
#include <cstdio>

using namespace orvane;

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvane-check-names FILE\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orvane-check-names: cannot read %s\n", argv[1]);
        return 2;
    }
    const QByteArray digits = file.readAll();
    if (digits.size() != 0x110000) {
        std::fprintf(stderr, "orvane-check-names: %lld digits, expected %d\n", static_cast<long long>(digits.size()),
                     0x110000);
        return 2;
    }
    int compared = 0, differ = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        const int d = digits[c] - '0';
        if ((d & 4) || (c >= 0xD800 && c <= 0xDFFF))
            continue;
        // Built from its UTF-16 units: QString::fromUcs4 would drop U+FEFF as a byte order mark.
        QString one;
        if (QChar::requiresSurrogates(c))
            one.append(QChar(QChar::highSurrogate(c))).append(QChar(QChar::lowSurrogate(c)));
        else
            one = QChar(char16_t(c));
        // "_" alone is a keyword, not a name: as a start it counts with a letter after it.
        const bool start = IsJavaIdentifier(one + QStringLiteral("a"));
        const bool part = IsJavaIdentifier(QStringLiteral("a") + one);
        ++compared;
        if (start != bool(d & 1) || part != bool(d & 2)) {
            if (++differ <= 20)
                std::printf("U+%04X: Java start %d part %d, check start %d part %d\n", unsigned(c), d & 1, (d & 2) >> 1,
                            start, part);
        }
    }
    std::printf("%d code points compared, %d differ\n", compared, differ);
    return differ == 0 ? 0 : 1;
}
