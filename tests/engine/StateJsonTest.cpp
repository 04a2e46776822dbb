// The state as `quorbel-levels play` prints it: every field in its place and form, to the byte.
#include "engine/StateJson.h"

#include <gtest/gtest.h>

#include "engine/GameEngine.h"
#include "engine/HeadlessHost.h"
#include "support/LegendMap.h"

using namespace quorbel;

namespace {

TEST(StateJson, WritesTheStateAsOneLineWithTheMessagesShown) {
  HeadlessHost host;
  GameEngine engine(host);
  engine.SetLevelSet({Level({"@*E"}, {.charges = 2, .fields = 1, .password = "Gr\xF6\xDF"})});
  engine.LevelNo = 0;
  engine.NextLevel();
  engine.FormKeyDown(Key::Space);
  host.ShowError("kaputt: \xFF");  // no UTF-8: written as U+FFFD

  const std::string map = "736" + std::string(237, '4');
  EXPECT_EQ(StateJson(engine, host.panels, host.messages),
            "{\"LevelNo\":1,\"LevelCount\":1,\"SunsLeft\":1,\"ChargesLeft\":1,\"FieldsLeft\":1,"
            "\"PlayerX\":0,\"PlayerY\":0,\"EarthCol\":2,\"EarthRow\":0,\"ChargeCol\":0,"
            "\"ChargeRow\":0,\"FieldCol\":-1,\"FieldRow\":-1,\"Timer1\":true,\"Playfield\":\"" +
                map +
                "\",\"Panels\":[\"        1\",\"        1\",\"        1\","
                "\"Level 1, Passwort: Größ\"],\"Messages\":[{\"caption\":\"Quorbel\","
                "\"text\":\"kaputt: \xEF\xBF\xBD\"}]}");
}

}  // namespace
