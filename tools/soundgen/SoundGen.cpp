// Writes the game's sounds: `orvandel-soundgen OUTDIR` makes OUTDIR/<name>.wav for every score.

#include "Scores.h"

#include <filesystem>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::cerr << "usage: orvandel-soundgen OUTDIR\n";
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    for (const SoundGen::Score& score : SoundGen::Scores())
    {
        SoundGen::Track track(score.length, score.loop);
        score.play(track);
        // Music sits lower than the effects that play over it.
        track.Normalise(score.loop ? 0.7f : 0.85f);
        const std::string path = (out / (score.name + ".wav")).string();
        if (!track.WriteWav(path))
        {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
    }
    return 0;
}
