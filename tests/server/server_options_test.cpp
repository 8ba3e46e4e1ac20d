/*
 * Checks ParseServerOptions: the defaults with no arguments, a configuration file whose settings
 * the command line overrides, the sample configuration, and the help, version and refusal outcomes
 * with their exit codes. Every case goes through Parse, which supplies the program name and a
 * default data folder.
 */
#include "server_options.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace klondar::server {
namespace {

ParsedOptions Parse(QStringList arguments) {
  // The parser takes a full argument list whose first entry is the program's name, as in argv.
  arguments.prepend("klondar-server");
  return ParseServerOptions(arguments, "/default/data");
}

TEST(ServerOptions, DefaultsAndTheCommandLineOverTheFile) {
  const ParsedOptions plain = Parse({});
  ASSERT_TRUE(plain.options);
  EXPECT_EQ(plain.options->listen, QHostAddress(QHostAddress::LocalHost));
  EXPECT_EQ(plain.options->httpPort, 25680);
  EXPECT_EQ(plain.options->relayPort, 25700);
  EXPECT_EQ(plain.options->dataFolder, "/default/data");
  // No database URL means the embedded store.
  EXPECT_TRUE(plain.options->databaseUrl.isEmpty());

  QTemporaryDir folder;
  const QString config = folder.filePath("klondar-server.conf");
  QFile file(config);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(
      "# a club on the LAN\nlisten = 0.0.0.0\nhttp-port = 8080\n"
      "data = /srv/klondar\nchat-paused = yes\n");
  file.close();
  // The file sets http-port 8080 and the command line sets 9090; the command line wins, while
  // listen, data and chat-paused come from the file.
  const ParsedOptions both = Parse({"--config", config, "--http-port", "9090"});
  ASSERT_TRUE(both.options) << both.message.toStdString();
  EXPECT_EQ(both.options->listen, QHostAddress(QHostAddress::AnyIPv4));
  EXPECT_EQ(both.options->httpPort, 9090);
  EXPECT_EQ(both.options->dataFolder, "/srv/klondar");
  EXPECT_TRUE(both.options->chatPaused);
  // Set neither in the file nor on the command line, so it keeps its default.
  EXPECT_FALSE(both.options->topTenPaused);
}

TEST(ServerOptions, TheSampleConfigurationReads) {
  const ParsedOptions sample = Parse({"--config", KLONDAR_SAMPLE_CONFIG});
  ASSERT_TRUE(sample.options) << sample.message.toStdString();
  EXPECT_EQ(sample.options->dataFolder, "/var/lib/klondar-server");
  EXPECT_EQ(sample.options->httpPort, kDefaultHttpPort);
  EXPECT_EQ(sample.options->chatPauseMs, 3000);
}

TEST(ServerOptions, HelpVersionAndRefusals) {
  const ParsedOptions help = Parse({"--help"});
  // Help is not an error: it yields no options, exit code 0, and a text that lists the options.
  EXPECT_FALSE(help.options);
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.message.contains("--relay-port"));
  EXPECT_TRUE(Parse({"--version"}).message.startsWith("klondar-server "));

  // Each of these must fail with exit code 2 and a message. They cover out-of-range or unreadable
  // values, an unknown option, a stray positional argument and a missing configuration file. They
  // also include relay settings such as a base of 65000 with 600 tables, whose table ports would
  // run past 65535.
  const QStringList refused[] = {{"--http-port", "70000"},
                                 {"--relay-port", "65530"},
                                 {"--listen", "nowhere"},
                                 {"--chat-paused", "maybe"},
                                 {"--frobnicate"},
                                 {"extra"},
                                 {"--config", "/no/such/file"},
                                 {"--relay-tables", "5"},
                                 {"--relay-port", "65000", "--relay-tables", "600"}};
  for (const QStringList& arguments : refused) {
    const ParsedOptions parsed = Parse(arguments);
    EXPECT_FALSE(parsed.options) << arguments.join(' ').toStdString();
    EXPECT_EQ(parsed.exitCode, 2);
    EXPECT_FALSE(parsed.message.isEmpty());
  }
}

}  // namespace
}  // namespace klondar::server
