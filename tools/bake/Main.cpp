// The sound baker: turns the scores in tools/bake/scores into the game's clips and its sound table.
//
//   homeroom-bake sound --synthesizer PATH --soundfont PATH --work DIR --out OUT.wav SCORE
//   homeroom-bake table --out sounds.json SCORE...

#include "Baker.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>
#include <iostream>

// Both subcommands report failure the same way: anything thrown while loading, baking or writing
// ends as one line on stderr and exit code 1.
int main(int argc, char** argv) {
    using namespace hr::bake;
    CLI::App app{"Bakes the game's sounds from their scores"};
    // Exactly one subcommand has to be given, which is why the plain else further down can only
    // mean "table".
    app.require_subcommand(1);

    BakeTools tools;
    std::string out, scorePath;
    auto* sound = app.add_subcommand("sound", "render one score into a WAV file");
    sound->add_option("--synthesizer", tools.synthesizer, "the MIDI synthesizer program")->required();
    sound->add_option("--soundfont", tools.soundFont, "the General MIDI instrument bank")->required();
    sound->add_option("--work", tools.workDir, "a folder for intermediate files")->required();
    sound->add_option("--out", out, "the WAV file to write")->required();
    sound->add_option("score", scorePath, "the score file")->required();

    std::vector<std::string> scorePaths;
    auto* table = app.add_subcommand("table", "write the sound table of all scores");
    table->add_option("--out", out, "the JSON file to write")->required();
    table->add_option("scores", scorePaths, "the score files")->required();

    // Returns from main on a bad command line or a help request, so the code below runs with its
    // required options filled in.
    CLI11_PARSE(app, argc, argv);
    try {
        if (*sound) {
            Score score = LoadScore(scorePath);
            std::filesystem::create_directories(std::filesystem::path(out).parent_path());
            WriteWav(BakeScore(score, tools), out);
        } else {
            std::vector<Score> scores;
            scores.reserve(scorePaths.size());
            // The scores are loaded before the output is opened, so one that fails to parse leaves
            // an existing table untouched.
            for (const auto& path : scorePaths) scores.push_back(LoadScore(path));
            std::filesystem::create_directories(std::filesystem::path(out).parent_path());
            std::ofstream file(out);
            file << SoundTableJson(scores);
            // A failed open is caught here too, since the stream stays in its failed state through
            // the write.
            if (!file) throw std::runtime_error("cannot write " + out);
        }
    } catch (const std::exception& e) {
        std::cerr << fmt::format("homeroom-bake: {}\n", e.what());
        return 1;
    }
    return 0;
}
