#include "first_idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

void atFirstIdle(std::function<void()> then)
{
    QAbstractEventDispatcher *dispatcher = QAbstractEventDispatcher::instance();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, dispatcher,
                                   [connection, then = std::move(then)] {
                                       QObject::disconnect(*connection);
                                       then();
                                   });
}

void reportIdleAndExit(const QElapsedTimer &sinceStart, const char *extra)
{
    std::printf("idle ns=%lld %s\n", static_cast<long long>(sinceStart.nsecsElapsed()), extra);
    std::fflush(stdout);
    std::_Exit(0);
}
