// The peak resident memory of this process, as start-up measurements report it. Header only
// and QtCore only, so that the minimal Qt program the start-up is measured against reports
// its peak the same way without linking any of Skald.
#pragma once

#include <QByteArray>
#include <QFile>

namespace skald::bench {

// VmHWM in kilobytes, or -1 where the system does not tell it.
inline long PeakResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace skald::bench
