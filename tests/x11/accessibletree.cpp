// Prints what a program tells assistive technology (AT-SPI, over the D-Bus
// session bus) of its windows and controls: one line per object, indented by
// its depth, with its role and its name, such as a button's caption or a
// label's text (its line breaks written as \n). Usage: accessibletree PID.
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>
#include <cstdio>

namespace {

constexpr auto accessible = "org.a11y.atspi.Accessible";

struct Node {
    QString service;
    QString path;
};

QVariant call(const QDBusConnection &bus, const Node &node, const char *interface,
              const char *method, const QVariantList &arguments = {}) {
    QDBusMessage message = QDBusMessage::createMethodCall(
        node.service, node.path, QLatin1String(interface), QLatin1String(method));
    message.setArguments(arguments);
    const QDBusMessage reply = bus.call(message, QDBus::Block, 5000);
    return reply.arguments().value(0);
}

QList<Node> children(const QDBusConnection &bus, const Node &node) {
    QList<Node> nodes;
    const auto argument = call(bus, node, accessible, "GetChildren").value<QDBusArgument>();
    argument.beginArray();
    while (!argument.atEnd()) {
        Node child;
        QDBusObjectPath path;
        argument.beginStructure();
        argument >> child.service >> path;
        argument.endStructure();
        child.path = path.path();
        nodes << child;
    }
    argument.endArray();
    return nodes;
}

void print(const QDBusConnection &bus, const Node &node, int depth) {
    const QString role = call(bus, node, accessible, "GetRoleName").toString();
    const QString name = call(bus, node, "org.freedesktop.DBus.Properties", "Get",
                              {QLatin1String(accessible), QStringLiteral("Name")})
                             .value<QDBusVariant>()
                             .variant()
                             .toString()
                             .replace(u'\n', QLatin1String("\\n"));
    std::printf("%s%s\t%s\n", QByteArray(depth * 2, ' ').constData(), role.toUtf8().constData(),
                name.toUtf8().constData());
    for (const Node &child : children(bus, node))
        print(bus, child, depth + 1);
}

} // namespace

int main(int argc, char *argv[]) {
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    const uint pid = QByteArray(argv[1]).toUInt();
    // The objects live on a bus of their own, which the session bus names.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
        QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")));
    const QString address = reply.arguments().value(0).toString();
    if (address.isEmpty())
        return 1;
    const QDBusConnection bus = QDBusConnection::connectToBus(address, QStringLiteral("a11y"));
    const QString root = QStringLiteral("/org/a11y/atspi/accessible/root");
    for (const Node &application :
         children(bus, {QStringLiteral("org.a11y.atspi.Registry"), root})) {
        if (bus.interface()->servicePid(application.service).value() == pid)
            print(bus, {application.service, root}, 0);
    }
    return 0;
}
