// The headless script language: every verb, comments, rounding of waits, and errors with their line.
#include "hosts/headless/Script.h"

#include <gtest/gtest.h>

namespace {

using hosts::parseScript;
using hosts::Verb;

// Feeds script text to parseScript and checks the commands it yields, or the error when a line is
// refused. The tests follow one path: the text goes in with a name for it, the result's ok and
// error are looked at, and then script.commands is read by index in script order. That name and
// the line number of the offending command open the error messages. Times given in seconds come
// back as frames, 60 to the second. The tests share no state, so they can run alone or in any
// order; accepted forms are pinned by exact values, while the tables of malformed lines pin only
// how each message begins.
TEST(ScriptParse, EveryVerbWithItsArguments)
{
    // The adjacent literals join into one string with one command per line and no blank or comment
    // line between them, so the command at index i comes from script line i + 1. A verb added in
    // the middle shifts the index of all checks after it.
    const auto parsed = parseScript("wait 1.5\n"
                                    "frames 3\n"
                                    "tap 384 512\n"
                                    "down 10 20\n"
                                    "move -5.5 30\n"
                                    "up 40 50\n"
                                    "drag 1 2 3 4 0.5\n"
                                    "ptap 540 960\n"
                                    "pdown 1 2\n"
                                    "pmove 3 4\n"
                                    "pup 5 6\n"
                                    "key back\n"
                                    "type Raj Kumar\n"
                                    "type-clear\n"
                                    "background\n"
                                    "foreground\n"
                                    "route 100\n"
                                    "native adSourceReady 1\n"
                                    "native checkBanner 0\n"
                                    "sdk received gameover\n"
                                    "shot home.png\n"
                                    "dump steps/home.json\n"
                                    "expect scene MainScreen\n"
                                    "step on to the home screen\n",
                                    "all.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.script.commands;
    // An assertion that stops the test, since the checks below index up to 23 and would read past
    // the end of a shorter list.
    ASSERT_EQ(c.size(), 24u);

    EXPECT_EQ(c[0].verb, Verb::Wait);
    // 1.5 s at 60 frames a second is 90 frames.
    EXPECT_EQ(c[0].frames, 90);
    EXPECT_EQ(c[1].verb, Verb::Frames);
    EXPECT_EQ(c[1].frames, 3);
    EXPECT_EQ(c[2].verb, Verb::Tap);
    EXPECT_EQ(c[2].p1, stage::Vec2(384, 512));
    EXPECT_EQ(c[3].verb, Verb::Down);
    EXPECT_EQ(c[4].verb, Verb::Move);
    // Coordinates may be negative and fractional.
    EXPECT_EQ(c[4].p1, stage::Vec2(-5.5f, 30));
    EXPECT_EQ(c[5].verb, Verb::Up);
    EXPECT_EQ(c[6].verb, Verb::Drag);
    EXPECT_EQ(c[6].p1, stage::Vec2(1, 2));
    EXPECT_EQ(c[6].p2, stage::Vec2(3, 4));
    EXPECT_EQ(c[6].frames, 30);
    EXPECT_EQ(c[7].verb, Verb::PixelTap);
    // Pixel verbs keep their numbers exactly as written and in the same p1 field as the design
    // verbs. Only the verb tells the two coordinate spaces apart, so whoever handles the command
    // must look at it before using p1.
    EXPECT_EQ(c[7].p1, stage::Vec2(540, 960));
    EXPECT_EQ(c[8].verb, Verb::PixelDown);
    EXPECT_EQ(c[9].verb, Verb::PixelMove);
    EXPECT_EQ(c[10].verb, Verb::PixelUp);
    EXPECT_EQ(c[11].verb, Verb::KeyBack);
    EXPECT_EQ(c[12].verb, Verb::Type);
    // Typed text is the rest of the line, so the blank between the words stays and does not start
    // a second argument.
    EXPECT_EQ(c[12].text, "Raj Kumar");
    EXPECT_EQ(c[13].verb, Verb::TypeClear);
    EXPECT_EQ(c[14].verb, Verb::Background);
    EXPECT_EQ(c[15].verb, Verb::Foreground);
    EXPECT_EQ(c[16].verb, Verb::Route);
    EXPECT_EQ(c[16].number, 100);
    EXPECT_EQ(c[17].verb, Verb::Native);
    EXPECT_EQ(c[17].text, "adSourceReady");
    EXPECT_EQ(c[17].number, 1);
    EXPECT_EQ(c[18].text, "checkBanner");
    EXPECT_EQ(c[19].verb, Verb::Sdk);
    // The two words of an sdk line are split: the event goes to text and the placement to text2.
    // Both are held against known words, as the table of malformed lines shows with "exploded" and
    // "footer".
    EXPECT_EQ(c[19].text, "received");
    EXPECT_EQ(c[19].text2, "gameover");
    EXPECT_EQ(c[20].verb, Verb::Shot);
    EXPECT_EQ(c[20].text, "home.png");
    EXPECT_EQ(c[21].verb, Verb::Dump);
    EXPECT_EQ(c[21].text, "steps/home.json");
    EXPECT_EQ(c[22].verb, Verb::ExpectScene);
    EXPECT_EQ(c[22].text, "MainScreen");
    EXPECT_EQ(c[23].verb, Verb::Step);
    EXPECT_EQ(c[23].text, "on to the home screen");
    // Counts the step lines alone, not the commands: 24 commands here, of which one is a step. The
    // step still takes its own place in the command list.
    EXPECT_EQ(parsed.script.stepCount, 1);
}

// A shot without a caption gets one made from its file name, with folder and extension dropped, so
// text2 is filled in either way. The test also covers anchor and sheet, two verbs that the list of
// verbs above leaves out.
TEST(ScriptParse, AShotsCaptionIsTheRestOfItsLineOrItsFileName)
{
    // In the third case the caption begins after the blank that follows the file name and ends
    // before the comment: "3 invitation:  the card   # done" loses "# done" and the blanks before
    // it, yet keeps the double blank inside. The last case shows that tabs separate words and are
    // trimmed from the end just as spaces are.
    const struct {
        const char* line;
        const char* file;
        const char* caption;
    } cases[] = {
        {"shot a.png", "a.png", "a"},
        {"shot levels/03-card.png", "levels/03-card.png", "03-card"},
        {"shot 03.png 3 invitation:  the card   # done", "03.png", "3 invitation:  the card"},
        {"shot\tx.png\tthe end\t", "x.png", "the end"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.line, "s.script");
        ASSERT_TRUE(parsed.ok()) << c.line << ": " << parsed.error;
        ASSERT_EQ(parsed.script.commands.size(), 1u);
        // The streamed script line in the checks below names the failing table row, which the
        // source position of a check inside a loop cannot do.
        EXPECT_EQ(parsed.script.commands[0].verb, Verb::Shot);
        EXPECT_EQ(parsed.script.commands[0].text, c.file) << c.line;
        EXPECT_EQ(parsed.script.commands[0].text2, c.caption) << c.line;
    }
    // The word "at" divides the selector from the point: two terms, image and in, come before it
    // and two coordinates after it. "anchor off" takes neither.
    const auto anchors = parseScript("anchor image=HMHand.png in=MehndiView at 384 725.67\nanchor off", "s.script");
    ASSERT_TRUE(anchors.ok()) << anchors.error;
    EXPECT_EQ(anchors.script.commands[0].verb, Verb::Anchor);
    // Both forms share Verb::Anchor, and number tells them apart: 1 sets an anchor, 0 turns it
    // off. The selector and p1 have a meaning only with 1.
    EXPECT_EQ(anchors.script.commands[0].number, 1);
    EXPECT_EQ(anchors.script.commands[0].selector.terms.size(), 2u);
    EXPECT_EQ(anchors.script.commands[0].p1, stage::Vec2(384, 725.67f));
    EXPECT_EQ(anchors.script.commands[1].verb, Verb::Anchor);
    EXPECT_EQ(anchors.script.commands[1].number, 0);

    const auto sheet = parseScript("sheet out/story.png", "s.script");
    ASSERT_TRUE(sheet.ok()) << sheet.error;
    EXPECT_EQ(sheet.script.commands[0].verb, Verb::Sheet);
    EXPECT_EQ(sheet.script.commands[0].text, "out/story.png");
}

// Skipped lines still count. A comment line, an empty line, a line of blanks and a lone "\r\n"
// yield no command but each moves the line number on, so that errors point at the line an editor
// would show.
TEST(ScriptParse, CommentsBlankLinesAndLineNumbers)
{
    const auto parsed = parseScript("# a whole-line comment\n"
                                    "\n"
                                    "   \t\n"
                                    "  wait 1   # settle\n"
                                    "\r\n"
                                    "tap 1 2\r\n",
                                    "c.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.script.commands.size(), 2u);
    EXPECT_EQ(parsed.script.commands[0].line, 4);
    EXPECT_EQ(parsed.script.commands[0].frames, 60);
    EXPECT_EQ(parsed.script.commands[1].line, 6);
    // The line ends in "\r\n"; a carriage return left on the last word would make "2\r", which is
    // no number.
    EXPECT_EQ(parsed.script.commands[1].p1, stage::Vec2(1, 2));
}

// The type verb is an exception to the handling of comments and blanks: exactly one blank after
// the verb is taken as the separator and the rest of the line is the text. Trimming or cutting at
// '#' here would change what gets typed.
TEST(ScriptParse, TypedTextIsTakenVerbatim)
{
    // Names are data: '#', spaces and any UTF-8 survive; only the line break goes.
    const auto parsed = parseScript("type Raj #1 \n"
                                    "type  Simaran\r\n"
                                    "type \xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C %s\n",
                                    "t.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    // The '#' starts no comment here, and the trailing blank belongs to the text.
    EXPECT_EQ(parsed.script.commands[0].text, "Raj #1 ");
    // Two blanks follow the verb: the first separates, the second is text. The "\r" goes together
    // with the line break.
    EXPECT_EQ(parsed.script.commands[1].text, " Simaran");
    // The bytes above 0x7F come through unchanged, and "%s" stays two plain characters.
    EXPECT_EQ(parsed.script.commands[2].text, "\xE0\xA4\xB0\xE0\xA4\xBE\xE0\xA4\x9C %s");
}

// Frames are seconds times 60, rounded to the nearest whole number and not cut off, with an exact
// half going up.
TEST(ScriptParse, WaitRoundsToTheNearestFrame)
{
    // 2.02 s is 121.2 frames and gives 121; 1.999 s is 119.94 and gives 120. The pair 0.008 (0.48,
    // so 0) and 0.0084 (0.504, so 1) brackets the half from both sides, and 0.025 lands on it: 1.5
    // becomes 2. A short wait may therefore come out as no frames at all, which is accepted.
    const struct {
        const char* seconds;
        int64_t frames;
    } cases[] = {
        {"0", 0},     {"1", 60},     {"0.5", 30},  {"2.02", 121}, {"0.01", 1},
        {"0.008", 0}, {"0.0084", 1}, {"0.025", 2}, {"60", 3600},  {"1.999", 120},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(std::string("wait ") + c.seconds, "w.script");
        ASSERT_TRUE(parsed.ok()) << c.seconds << ": " << parsed.error;
        EXPECT_EQ(parsed.script.commands[0].frames, c.frames) << "wait " << c.seconds;
    }
    // A drag's time rounds the same way.
    const auto drag = parseScript("drag 0 0 10 10 0.26", "d.script");
    ASSERT_TRUE(drag.ok()) << drag.error;
    // 0.26 s is 15.6 frames, so rounding gives 16 where cutting off would give 15.
    EXPECT_EQ(drag.script.commands[0].frames, 16);
}

// Each row is a script that must be refused, with the start of its message. Numbers are plain
// decimals: "1e3", "nan" and "0x10" get the usage message, as a word would, while a well-formed
// number outside its limits, such as "wait -1" or the coordinate 10000001, gets a message about
// the range. File names must be relative and stay inside the output folder, and "a/../../x.json"
// is refused because its two steps up outweigh the one step down. Verbs are case-sensitive, so
// "Wait" is unknown.
TEST(ScriptParse, MalformedLinesNameFileAndLine)
{
    const struct {
        const char* script;
        const char* error;  // the message starts with this
    } cases[] = {
        {"jump 1 2", "bad.script:1: unknown command \"jump\""},
        {"wait 1\nwait", "bad.script:2: expected \"wait SECONDS\""},
        {"wait -1", "bad.script:1: wait time must be"},
        {"wait 1e3", "bad.script:1: expected \"wait SECONDS\""},
        {"wait nan", "bad.script:1: expected \"wait SECONDS\""},
        {"wait 1 2", "bad.script:1: expected \"wait SECONDS\""},
        {"frames 1.5", "bad.script:1: frames wants a whole number"},
        {"frames -2", "bad.script:1: frames wants a whole number"},
        {"tap 1", "bad.script:1: expected \"tap X Y\""},
        {"tap 1 2 3", "bad.script:1: expected \"tap X Y\""},
        {"tap x 2", "bad.script:1: expected \"tap X Y\""},
        {"tap 0x10 2", "bad.script:1: expected \"tap X Y\""},
        {"drag 1 2 3 4", "bad.script:1: expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {"key home", "bad.script:1: only \"key back\" is known"},
        {"key", "bad.script:1: only \"key back\" is known"},
        {"type-clear now", "bad.script:1: expected \"type-clear\""},
        {"background 1", "bad.script:1: expected \"background\""},
        {"route", "bad.script:1: expected \"route CODE\""},
        {"route 1.5", "bad.script:1: expected \"route CODE\""},
        {"route 99999999999", "bad.script:1: expected \"route CODE\""},
        {"native showBanner 1", "bad.script:1: expected \"native checkBanner|adSourceReady INT\""},
        {"native checkBanner", "bad.script:1: expected \"native checkBanner|adSourceReady INT\""},
        {"sdk received", "bad.script:1: expected \"sdk EVENT PLACEMENT\""},
        {"sdk exploded home", "bad.script:1: unknown ad event \"exploded\""},
        {"sdk received footer", "bad.script:1: unknown ad placement \"footer\""},
        {"shot", "bad.script:1: expected \"shot FILE [CAPTION]\""},
        {"shot ../escape.png level 1", "bad.script:1: \"../escape.png\" must be a relative file name inside --out"},
        {"sheet", "bad.script:1: expected \"sheet FILE\""},
        {"anchor", "bad.script:1: expected \"anchor SELECTOR at X Y\" or \"anchor off\""},
        {"anchor image=a.png", "bad.script:1: expected \"anchor SELECTOR at X Y\""},
        {"anchor image=a.png at 1", "bad.script:1: expected \"anchor SELECTOR at X Y\""},
        {"anchor image=a.png 1 2", "bad.script:1: expected \"anchor SELECTOR at X Y\""},
        {"anchor image=a.png at x 2", "bad.script:1: expected \"anchor SELECTOR at X Y\""},
        {"anchor at 1 2", "bad.script:1: expected \"anchor SELECTOR at X Y\""},
        {"sheet story.png level 1", "bad.script:1: expected \"sheet FILE\""},
        {"sheet /tmp/story.png", "bad.script:1: \"/tmp/story.png\" must be a relative file name inside --out"},
        {"shot ../escape.png", "bad.script:1: \"../escape.png\" must be a relative file name inside --out"},
        {"dump /tmp/x.json", "bad.script:1: \"/tmp/x.json\" must be a relative file name inside --out"},
        {"dump a/../../x.json", "bad.script:1: \"a/../../x.json\" must be a relative file name"},
        {"expect scene", "bad.script:1: expected \"expect scene NAME\""},
        {"expect globals x", "bad.script:1: expected \"expect scene NAME\""},
        {"step", "bad.script:1: expected \"step TEXT\""},
        {"Wait 1", "bad.script:1: unknown command \"Wait\""},
        {"tap 10000001 5", "bad.script:1: coordinate 10000001 is out of range"},
        {"tap 5 -10000000.5", "bad.script:1: coordinate -10000000.5 is out of range"},
        {"drag 0 0 1e3 4 1", "bad.script:1: expected \"drag X1 Y1 X2 Y2 SECONDS\""},
        {"path 0 0 99999999 0", "bad.script:1: coordinate 99999999 is out of range"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.script, "bad.script");
        // Stops at the first row that is wrongly accepted, since there would be no message to
        // compare.
        ASSERT_FALSE(parsed.ok()) << "accepted: " << c.script;
        // rfind with position 0 can match only at the very start, so a result of 0 means "begins
        // with" and anything else is npos. The rest of the message may be reworded without
        // touching the table.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << "script: " << c.script << "\nerror: " << parsed.error;
    }
}

// A coordinate too large for its type must be refused as out of range, whether the conversion to
// double still works or already fails. The message shortens the number and gives its length, so
// hundreds of digits do not flood the output.
TEST(ScriptParse, HugeNumbersSayTheyAreOutOfRangeAndWhere)
{
    // 301 digits still fit a double (about 1e300) but no float; 400 digits fit neither.
    for (size_t digits : {301u, 400u}) {
        // The valid first line makes the expected line number 2, which shows that the message
        // counts lines and does not just say 1.
        const std::string script = "wait 1\ntap " + std::string(digits, '7') + " 5";
        const auto parsed = parseScript(script, "big.script");
        ASSERT_FALSE(parsed.ok()) << digits << " digits accepted";
        EXPECT_EQ(parsed.error.rfind("big.script:2: coordinate 77777777777777777777... (" + std::to_string(digits) +
                                         " characters) is out of range",
                                     0),
                  0u)
            << parsed.error;
    }
}

// Some editors put the three bytes EF BB BF at the start of a UTF-8 file. Left in place they would
// become part of the first word, and "wait" would be an unknown command.
TEST(ScriptParse, ALeadingByteOrderMarkIsNoPartOfTheFirstCommand)
{
    // A hex escape in a literal runs on as long as hex digits follow; 'w' is none, so "\xBF" ends
    // where it should. A command starting with a letter from a to f would need the literal split
    // there.
    const auto parsed = parseScript("\xEF\xBB\xBFwait 1\ntap 1 2", "bom.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    ASSERT_EQ(parsed.script.commands.size(), 2u);
    EXPECT_EQ(parsed.script.commands[0].verb, Verb::Wait);
    // Anywhere else it is an unknown command, named as such.
    EXPECT_FALSE(parseScript("wait 1\n\xEF\xBB\xBFwait 1", "bom.script").ok());
}

// The parser follows one finger through the script and remembers the line on which it went down.
// down needs it up, move and up need it down, and tap and drag are whole touches that need it up
// and leave it up. That is why "pmove" after a tap is refused.
TEST(ScriptParse, TheOneFingerMustBeDownToMoveOrLift)
{
    const struct {
        const char* script;
        const char* error;  // empty when the script is fine
    } cases[] = {
        {"down 1 1\nmove 2 2\nup 3 3\ntap 4 4", ""},
        {"pdown 1 1\nmove 2 2\npup 3 3", ""},  // pixel and design verbs move the same finger
        {"down 1 1\nwait 1\nup 1 1", ""},
        {"down 1 1", ""},  // a script may end with the finger down
        {"move 1 1", "f.script:1: move without a touch down"},
        {"up 1 1", "f.script:1: up without a touch down"},
        {"tap 1 1\npmove 2 2", "f.script:2: pmove without a touch down"},
        {"down 1 1\ndown 2 2", "f.script:2: down while the touch from line 1 is still down"},
        {"# note\ndown 1 1\ntap 2 2", "f.script:3: tap while the touch from line 2 is still down"},
        {"pdown 1 1\ndrag 1 1 2 2 1", "f.script:2: drag while the touch from line 1 is still down"},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.script, "f.script");
        // Compares the whole message, unlike the prefix checks of the malformed tables, so one
        // comparison serves both the good rows, whose error must be empty, and the bad ones.
        EXPECT_EQ(parsed.error, c.error) << "script:\n" << c.script;
    }
}

// The count of numbers decides how a path is read. An even count is all coordinates with 10 steps
// for each segment; an odd count gives its last number to the steps. "path 1 2 3 4 5" is thus two
// points with 5 steps, and one forgotten coordinate turns the number at the end into a step count.
TEST(ScriptParse, PathPointsAndItsStepsPerSegment)
{
    const struct {
        const char* script;
        std::vector<stage::Vec2> points;
        int64_t steps;
    } cases[] = {
        {"path 1 2 3 4", {{1, 2}, {3, 4}}, 10},   // even: every number a coordinate
        {"path 1 2 3 4 5", {{1, 2}, {3, 4}}, 5},  // odd: the last is STEPS
        {"path 0 0 30 0 30 60 3", {{0, 0}, {30, 0}, {30, 60}}, 3},
        {"path -5.5 10 20.25 -3 7 7 1", {{-5.5f, 10}, {20.25f, -3}, {7, 7}}, 1},
        {"path 1 2 3 4 5 6 7 8  # a square's three sides", {{1, 2}, {3, 4}, {5, 6}, {7, 8}}, 10},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.script, "p.script");
        ASSERT_TRUE(parsed.ok()) << c.script << ": " << parsed.error;
        // at() throws on an empty list instead of reading past its end.
        const auto& cmd = parsed.script.commands.at(0);
        EXPECT_EQ(cmd.verb, Verb::Path) << c.script;
        EXPECT_EQ(cmd.points, c.points) << c.script;
        EXPECT_EQ(cmd.number, c.steps) << c.script;
    }
}

// The timeout is optional and is kept in frames, like a wait.
TEST(ScriptParse, WaitSceneAndItsTimeout)
{
    const auto parsed =
        parseScript("wait-scene LevelScreen\nwait-scene ChatView 2.5\nwait-scene Loading 0", "w.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.script.commands;
    EXPECT_EQ(c[0].verb, Verb::WaitScene);
    EXPECT_EQ(c[0].text, "LevelScreen");
    EXPECT_EQ(c[0].frames, 600);  // 10 s unless told
    EXPECT_EQ(c[1].text, "ChatView");
    // 2.5 s times 60 is 150 frames.
    EXPECT_EQ(c[1].frames, 150);
    // An explicit 0 stays 0 and is not taken for a missing timeout, which would give 600.
    EXPECT_EQ(c[2].frames, 0);
}

TEST(ScriptParse, WaitNodeTakesASelectorAndATimeoutOfTenSecondsUnlessTold)
{
    const auto parsed = parseScript("wait-node image=uiNext.png opacity=255\n"
                                    "wait-node text=\"ok. 2\" 2.5  # the arrow\n",
                                    "w.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.script.commands;
    ASSERT_EQ(c.size(), 2u);
    EXPECT_EQ(c[0].verb, Verb::WaitNode);
    // The selector's source is its text as written, quotes included, without the verb, the timeout
    // or the comment.
    EXPECT_EQ(c[0].selector.source, "image=uiNext.png opacity=255");
    EXPECT_EQ(c[0].frames, 600);
    // text2 carries the timeout in seconds as text next to the frame count: the written "2.5" in
    // the second command, and "10" here although the script gives none.
    EXPECT_EQ(c[0].text2, "10");
    EXPECT_EQ(c[1].selector.source, "text=\"ok. 2\"");
    EXPECT_EQ(c[1].frames, 150);
    EXPECT_EQ(c[1].text2, "2.5");
}

// An expect node line is read in three parts: terms as long as words have the form FIELD=VALUE,
// then the bare name of the field to check, then the rest of the line as the expected value. The
// field lands in text and the value in text2.
TEST(ScriptParse, NodeSelectorsAndExpectNode)
{
    const auto parsed = parseScript("tap-node image=uiNext.png\n"
                                    "tap-node image=uiNext.png opacity=255 in=CommonClass\n"
                                    "tap-node text=\"ok. Bye take care.\" tag=-1\n"
                                    "expect node image=uiNext.png opacity 255\n"
                                    "expect node class=Label text ok. Bye take care.\n"
                                    "expect node class=Label text \"  two blanks  \"\n"
                                    "expect node class=Label text \"\"\n"
                                    "expect node type=Button visible=true box 246 126.1 236 127.8\n"
                                    "expect node image=HomePlay.png anchor [0.5, 0.5]\n"
                                    "expect node name=a=b x -12.5   # a comment\n",
                                    "n.script");
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& c = parsed.script.commands;
    ASSERT_EQ(c.size(), 10u);
    using Terms = std::vector<std::pair<std::string, std::string>>;
    // Turns the selector's terms into plain pairs, which compare against a braced list in one
    // check. Order counts: the terms must come back as they were written.
    auto terms = [](const hosts::ScriptCommand& cmd) {
        Terms out;
        for (const auto& t : cmd.selector.terms) out.emplace_back(t.field, t.value);
        return out;
    };
    EXPECT_EQ(c[0].verb, Verb::TapNode);
    // The parentheses around Terms{...} are needed: the preprocessor does not group by braces, so
    // the commas inside would split the list into extra macro arguments.
    EXPECT_EQ(terms(c[0]), (Terms{{"image", "uiNext.png"}}));
    EXPECT_EQ(terms(c[1]), (Terms{{"image", "uiNext.png"}, {"opacity", "255"}, {"in", "CommonClass"}}));
    EXPECT_EQ(terms(c[2]), (Terms{{"text", "ok. Bye take care."}, {"tag", "-1"}}));
    // The parsed value has lost its quotes, but source keeps them.
    EXPECT_EQ(c[2].selector.source, "text=\"ok. Bye take care.\" tag=-1");

    EXPECT_EQ(c[3].verb, Verb::ExpectNode);
    EXPECT_EQ(terms(c[3]), (Terms{{"image", "uiNext.png"}}));
    EXPECT_EQ(c[3].text, "opacity");
    EXPECT_EQ(c[3].text2, "255");
    EXPECT_EQ(c[3].source, "expect node image=uiNext.png opacity 255");
    EXPECT_EQ(c[4].text, "text");
    // An unquoted value may contain blanks, since it is the rest of the line.
    EXPECT_EQ(c[4].text2, "ok. Bye take care.");
    // Quotes protect blanks at the ends that would otherwise be trimmed.
    EXPECT_EQ(c[5].text2, "  two blanks  ");
    // An empty pair of quotes is a real value, the empty text; leaving the value out altogether is
    // an error.
    EXPECT_EQ(c[6].text2, "");
    EXPECT_EQ(terms(c[7]), (Terms{{"type", "Button"}, {"visible", "true"}}));
    EXPECT_EQ(c[7].text, "box");
    // A field of several numbers takes all four as one value. Such a field can be checked here but
    // cannot serve as a selector term, where "box=1" is refused.
    EXPECT_EQ(c[7].text2, "246 126.1 236 127.8");
    // Brackets and commas are allowed around the two numbers and stay in the stored text.
    EXPECT_EQ(c[8].text2, "[0.5, 0.5]");
    // Only the first '=' divides field from value, so the value here is "a=b".
    EXPECT_EQ(terms(c[9]), (Terms{{"name", "a=b"}}));
    EXPECT_EQ(c[9].text, "x");
    EXPECT_EQ(c[9].text2, "-12.5");
}

// Values are checked against their field while parsing, so a bad one is reported before the script
// runs: tag wants a number, visible wants true or false, box wants 4 numbers. "path 1 2 3" fails
// on its points, not its steps, because the odd 3 is taken as the step count and one point is
// left. path and tap-node are whole touches as well and are refused while a finger is down.
TEST(ScriptParse, MalformedNewVerbsNameFileAndLine)
{
    const struct {
        const char* script;
        const char* error;  // the message starts with this
    } cases[] = {
        {"path 1 2", "bad.script:1: path needs at least two points"},
        {"path 1 2 3", "bad.script:1: path needs at least two points"},
        {"path", "bad.script:1: path needs at least two points"},
        {"path 1 2 3 4 0", "bad.script:1: path STEPS (the odd last number) must be a whole number from 1 to"},
        {"path 1 2 3 4 2.5", "bad.script:1: path STEPS (the odd last number) must be a whole number from 1 to"},
        {"path 1 2 3 4 -3", "bad.script:1: path STEPS (the odd last number) must be a whole number from 1 to"},
        {"path 1 2 x 4", "bad.script:1: expected \"path X1 Y1 X2 Y2 ... [STEPS]\""},
        {"path 1 2 3 4e1", "bad.script:1: expected \"path X1 Y1 X2 Y2 ... [STEPS]\""},
        {"down 1 1\npath 1 2 3 4", "bad.script:2: path while the touch from line 1 is still down"},
        {"wait-scene", "bad.script:1: expected \"wait-scene NAME [SECONDS]\""},
        {"wait-scene A 1 2", "bad.script:1: expected \"wait-scene NAME [SECONDS]\""},
        {"wait-scene A soon", "bad.script:1: expected \"wait-scene NAME [SECONDS]\""},
        {"wait-scene A -1", "bad.script:1: wait-scene time must be 0 to 86400 seconds"},
        {"tap-node", "bad.script:1: expected \"tap-node SELECTOR\": a selector is FIELD=VALUE terms"},
        {"tap-node uiNext.png", "bad.script:1: expected \"tap-node SELECTOR\": a selector is FIELD=VALUE terms"},
        {"tap-node image=a.png now", "bad.script:1: \"now\" is no FIELD=VALUE term of the selector"},
        {"tap-node picture=a.png", "bad.script:1: unknown node field \"picture\" (known: type, class, name, image,"},
        {"tap-node =a.png", "bad.script:1: unknown node field \"\""},
        {"tap-node tag=five", "bad.script:1: tag wants a number, not \"five\""},
        {"tap-node visible=yes", "bad.script:1: visible wants true or false, not \"yes\""},
        {"tap-node box=1", "bad.script:1: \"box\" holds several numbers and cannot select a node"},
        {"tap-node text=\"no end", "bad.script:1: unclosed quote in \"text=\"no end\""},
        {"tap-node text=\"a\"b", "bad.script:1: a blank must follow the closing quote of \"text=\"a\"\""},
        {"down 1 1\ntap-node image=a.png", "bad.script:2: tap-node while the touch from line 1 is still down"},
        {"wait-node", "bad.script:1: expected \"wait-node SELECTOR [SECONDS]\": a selector is FIELD=VALUE terms"},
        {"wait-node image=a.png soon", "bad.script:1: expected \"wait-node SELECTOR [SECONDS]\""},
        {"wait-node image=a.png 1 2", "bad.script:1: expected \"wait-node SELECTOR [SECONDS]\""},
        {"wait-node image=a.png -1", "bad.script:1: wait-node time must be 0 to 86400 seconds"},
        {"wait-node tag=five", "bad.script:1: tag wants a number, not \"five\""},
        {"expect node", "bad.script:1: expected \"expect node SELECTOR FIELD VALUE\": a selector is"},
        {"expect node opacity 255", "bad.script:1: expected \"expect node SELECTOR FIELD VALUE\": a selector is"},
        {"expect node image=a.png", "bad.script:1: expected \"expect node SELECTOR FIELD VALUE\""},
        {"expect node image=a.png opacity", "bad.script:1: expected \"expect node SELECTOR FIELD VALUE\""},
        {"expect node image=a.png colour red", "bad.script:1: unknown node field \"colour\""},
        {"expect node image=a.png opacity full", "bad.script:1: opacity wants a number, not \"full\""},
        {"expect node image=a.png flipX 1", "bad.script:1: flipX wants true or false, not \"1\""},
        {"expect node image=a.png box 1 2 3", "bad.script:1: box wants 4 numbers, not \"1 2 3\""},
        {"expect node image=a.png anchor 0.5 x", "bad.script:1: anchor wants 2 numbers, not \"0.5 x\""},
        {"expect nodes image=a.png x 1", "bad.script:1: expected \"expect scene NAME\" or \"expect node"},
        {"Tap-node image=a.png", "bad.script:1: unknown command \"Tap-node\""},
    };
    for (const auto& c : cases) {
        const auto parsed = parseScript(c.script, "bad.script");
        ASSERT_FALSE(parsed.ok()) << "accepted: " << c.script;
        // The same "begins with" comparison as for the older verbs, which lets rows stop before
        // the long lists of known fields or limits that end some messages.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << "script: " << c.script << "\nerror: " << parsed.error;
    }
}

}  // namespace
