/*
 * Checks that the saved game state survives being written, read back, damaged and interrupted.
 * State goes through SavedStateFile into a binary record whose members are matched by name and
 * type, and a load reports whether the file was loaded, missing or damaged. The tests compare
 * whole states field by field, and build bad files by altering a good record before encoding it.
 * The last test covers the component that holds the state while the game runs, which loads the
 * file at the start and writes it on request.
 */
#include "ballgame/SavedStateFile.hpp"
#include "ballgame/estadoJuego.hpp"
#include "engine/Engine.hpp"
#include "platform/NrbfRecord.hpp"
#include "tests/testkit/TestEngine.hpp"

#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using ballgame::DatosAGuardar;
using ballgame::estadoJuego;
using ballgame::SavedStateFile;
namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, not an error.
std::vector<std::uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const fs::path& file, const std::vector<std::uint8_t>& bytes) {
    // The stream is a temporary, so it is closed and the bytes are written out by the end of this
    // statement.
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Every field a value of its own, so a member read into the wrong field shows.
DatosAGuardar distinct() {
    DatosAGuardar d;
    d.idioma = 1;
    d.efectosSonido = false;
    d.musica = true;
    d.textoHablado = true;
    // The counter runs on through both tables. The 45 star fields get 10 to 54 and the 45 scores
    // get 55000 to 99000, so no number appears twice.
    std::int32_t next = 10;
    for (auto& category : d.numeroDeEstrellasFase) {
        for (auto& stars : category) {
            stars = next++;
        }
    }
    for (auto& category : d.maximaPuntuacionFase) {
        for (auto& best : category) {
            best = 1000 * next++;
        }
    }
    d.numeroDeMonedas = 12345;
    // These three differ from each other and from the default of 5, so a field left at its default
    // shows too.
    d.numeroDeRelojes = 1;
    d.numeroDeImanes = 2;
    d.numeroDeAlas = 3;
    d.tutorialVisto = true;
    return d;
}

class SavedState : public ::testing::Test {
protected:
    testkit::TempFolder folder;
    engine::Log log;
    // The path is built from the folder, so this member has to stay declared after it.
    fs::path file = folder.path() / "datos.dat";
    // Capture must be on for the later check that searches the log.
    SavedState() { log.setEcho(false), log.setCapture(true); }
};

TEST_F(SavedState, TheRecordHasItsMembersInTheFileOrder) {
    const auto record = SavedStateFile::toRecord(DatosAGuardar{});
    // The total is 4 settings, 45 star counts, 45 best scores, 4 counters and 1 flag: 4 + 45 + 45
    // + 4 + 1 = 99. The indexes checked below are the first and last of these groups, so an
    // inserted member shifts them.
    ASSERT_EQ(record.members.size(), 99u);
    EXPECT_EQ(record.className, "DatosAGuardar");
    EXPECT_EQ(record.members[0].name, "idioma");
    EXPECT_EQ(record.members[3].name, "textoHablado");
    EXPECT_EQ(record.members[4].name, "numeroDeEstrellasFaseIconos1");
    EXPECT_EQ(record.members[48].name, "numeroDeEstrellasFaseMatematicas9");
    EXPECT_EQ(record.members[49].name, "maximaPuntuacionFaseIconos1");
    EXPECT_EQ(record.members[93].name, "maximaPuntuacionFaseMatematicas9");
    EXPECT_EQ(record.members[94].name, "numeroDeMonedas");
    EXPECT_EQ(record.members[98].name, "tutorialVisto");
    EXPECT_EQ(record.members[98].type, platform::nrbf::PrimitiveType::Boolean);
    EXPECT_EQ(record.members[97].type, platform::nrbf::PrimitiveType::Int32);
}

TEST_F(SavedState, WrittenAndReadBackFieldForField) {
    ASSERT_TRUE(SavedStateFile::save(file, distinct(), log));
    const auto loaded = SavedStateFile::load(file, log);
    EXPECT_EQ(loaded.outcome, SavedStateFile::Outcome::Loaded);
    EXPECT_EQ(loaded.datos, distinct());
}

TEST_F(SavedState, AFileOfAnotherLibraryWithMembersInAnotherOrderIsRead) {
    auto record = SavedStateFile::toRecord(distinct());
    // Neither the library name nor the member order may matter when loading; only the class and
    // its members count.
    record.libraryName = "Some-Older-Build, Version=0.9";
    std::reverse(record.members.begin(), record.members.end());
    writeBytes(file, platform::nrbf::encode(record));
    const auto loaded = SavedStateFile::load(file, log);
    EXPECT_EQ(loaded.outcome, SavedStateFile::Outcome::Loaded);
    EXPECT_EQ(loaded.datos, distinct());
}

TEST_F(SavedState, AMissingFileGivesTheDefaultsAndCreatesNothing) {
    const auto loaded = SavedStateFile::load(file, log);
    EXPECT_EQ(loaded.outcome, SavedStateFile::Outcome::Missing);
    EXPECT_EQ(loaded.datos.numeroDeRelojes, 5);
    EXPECT_EQ(loaded.datos.numeroDeImanes, 5);
    EXPECT_EQ(loaded.datos.numeroDeAlas, 5);
    EXPECT_EQ(loaded.datos.idioma, 0);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SavedState, DamagedFilesGiveTheDefaultsAndAreKeptAside) {
    const auto good = platform::nrbf::encode(SavedStateFile::toRecord(distinct()));
    auto renamed = SavedStateFile::toRecord(distinct());
    renamed.className = "OtraClase";
    auto retyped = SavedStateFile::toRecord(distinct());
    // The value 1 is valid for a Boolean, so the record still encodes properly and only the type
    // of numeroDeMonedas is wrong.
    retyped.members[94].type = platform::nrbf::PrimitiveType::Boolean;
    retyped.members[94].value = 1;
    auto shortOne = SavedStateFile::toRecord(distinct());
    shortOne.members.pop_back();
    auto extra = SavedStateFile::toRecord(distinct());
    extra.members.push_back({"otroCampo", platform::nrbf::PrimitiveType::Int32, 1});
    auto twice = SavedStateFile::toRecord(distinct());
    // One name now appears twice and efectosSonido is gone, but the count is still 99. A check of
    // the count alone would let this record through.
    twice.members[1].name = "idioma";
    std::vector<std::uint8_t> random(900);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 generator(3);
    for (auto& b : random) {
        b = static_cast<std::uint8_t>(generator());
    }
    const struct {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2)},
        {"empty", {}},
        {"oversized", std::vector<std::uint8_t>(SavedStateFile::kMaxFileBytes + 1, 0)},
        {"another class", platform::nrbf::encode(renamed)},
        {"a member of another type", platform::nrbf::encode(retyped)},
        {"a member missing", platform::nrbf::encode(shortOne)},
        {"an unknown member", platform::nrbf::encode(extra)},
        {"a member twice", platform::nrbf::encode(twice)},
        {"random bytes", random},
    };
    for (const auto& c : cases) {
        // Every case has a folder of its own, so its copy is always the first one and ends in
        // "-1".
        testkit::TempFolder own;
        const fs::path damaged = own.path() / "datos.dat";
        writeBytes(damaged, c.bytes);
        const auto loaded = SavedStateFile::load(damaged, log);
        EXPECT_EQ(loaded.outcome, SavedStateFile::Outcome::Damaged) << c.what;
        // No field read before the damage was noticed may remain in the result.
        EXPECT_EQ(loaded.datos, DatosAGuardar{}) << c.what;
        // The damaged file is moved out of the way, so the next load finds no file at that path.
        EXPECT_FALSE(fs::exists(damaged)) << c.what;
        EXPECT_EQ(bytesOf(own.path() / "datos.dat.damaged-1"), c.bytes) << c.what;
    }
    EXPECT_TRUE(log.contains("starting from the defaults"));
}

TEST_F(SavedState, ASecondDamagedFileDoesNotReplaceTheFirstCopy) {
    writeBytes(file, {1, 2, 3});
    SavedStateFile::load(file, log);
    // The first load has moved the bad file away, so this writes a new one under the same name.
    // Its copy takes the next free number and leaves the first as it was.
    writeBytes(file, {4, 5});
    SavedStateFile::load(file, log);
    EXPECT_EQ(bytesOf(folder.path() / "datos.dat.damaged-1"), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(bytesOf(folder.path() / "datos.dat.damaged-2"), (std::vector<std::uint8_t>{4, 5}));
}

// A writer killed many times mid-write always leaves a record that reads back whole.
TEST_F(SavedState, AKilledWriterAlwaysLeavesAReadableFile) {
    // The two states differ only in the coins, 12345 against 7, and the child writes them in turn.
    // The parent must find one or the other in full.
    DatosAGuardar a = distinct(), b = distinct();
    b.numeroDeMonedas = 7;
    // A complete file exists before the first round, so even a child killed before its first save
    // leaves something to load.
    ASSERT_TRUE(SavedStateFile::save(file, a, log));
    // The pause before the kill grows from 300 to 300 + 200 * 29 = 6100 microseconds, so the kills
    // fall at different moments of a save.
    for (int round = 0; round < 30; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            engine::Log quiet;
            quiet.setEcho(false);
            // The child never leaves this loop and ends only by the kill, so it cannot return into
            // the test framework and run the remaining tests a second time.
            for (;;) {
                SavedStateFile::save(file, b, quiet);
                SavedStateFile::save(file, a, quiet);
            }
        }
        ::usleep(300 + 200 * round);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // SIGKILL gives the child no chance to clean up, and waitpid returns only once it is gone,
        // so nothing is writing while the file is read.
        const auto loaded = SavedStateFile::load(file, log);
        ASSERT_EQ(loaded.outcome, SavedStateFile::Outcome::Loaded) << "round " << round;
        EXPECT_TRUE(loaded.datos == a || loaded.datos == b);
    }
}

class HolderTest : public testkit::EngineTest {};

TEST_F(HolderTest, TheFirstHolderLoadsAndLaterCopiesGo) {
    const fs::path path = engine().paths().persistentData() / "datos.dat";
    // The file must exist before the holder is created, because the holder reads it as it starts.
    ASSERT_TRUE(SavedStateFile::save(path, distinct(), engine().log()));
    auto& first = engine().createObject("estado").addComponent<estadoJuego>();
    t.step();
    ASSERT_EQ(estadoJuego::estadojuego.get(), &first);
    EXPECT_EQ(first.datos, distinct());
    EXPECT_EQ(first.rutaArchivo, engine().paths().persistentData().string() + "/datos.dat");

    // A second holder must not replace the first. After one frame its whole object is gone, and
    // the shared pointer still leads to the first.
    engine().createObject("estado2").addComponent<estadoJuego>();
    t.step();
    EXPECT_EQ(estadoJuego::estadojuego.get(), &first);
    EXPECT_EQ(engine().find("estado2"), nullptr);

    // The loaded value was 1, so reading 0 back from the file shows that Guardar() wrote the
    // changed state.
    first.datos.idioma = 0;
    first.Guardar();
    EXPECT_EQ(SavedStateFile::load(path, engine().log()).datos.idioma, 0);
}

} // namespace
