// pelmutto-data logo-movie and movie-frames: writing the sample logo movie, and a movie's frames
// as PNG files read back through the game's own AVI reader and decoders, one at a time.
#include <cstdio>
#include <filesystem>

#include "engine/movie_fault_lines.h"
#include "tools/cli/command_table.h"
#include "tools/movie_frames.h"
#include "tools/pack_writer.h"
#include "tools/png_rgb_writer.h"
#include "tools/sample_canvas.h"
#include "tools/sample_logo_movie.h"

namespace movie_commands {
// Holds two separate commands, one that writes a movie and one that takes a movie apart.
// RunLogoMovie lends a loaded font to the sample drawing code through the global g_SampleFont and
// writes the result in one go. RunMovieFrames reads the whole movie into memory and gives
// DecodeMovieFrames a callback that saves each frame as a PNG, then reports what the decoder left
// in the shared MOVIEFRAMES.
int RunLogoMovie(const std::vector<std::string>& args) {
    if (args.size() != 1) {
        fprintf(stderr, "logo-movie: needs the output file\n");
        return 2;
    }
    UNIFONT font;
    if (!LoadUnifontHex(DefaultUnifontPath(), &font)) {
        fprintf(stderr, "logo-movie: cannot read Unifont glyphs from %s\n", DefaultUnifontPath());
        return 1;
    }
    // The global points at a local variable, so it is set just before SampleLogoMovie runs and
    // cleared before the function can return; otherwise it would dangle.
    g_SampleFont = &font;
    bool written = WriteBytesFile(args[0], AviWriteMovie(SampleLogoMovie()));
    g_SampleFont = nullptr;
    if (!written) {
        fprintf(stderr, "logo-movie: cannot write %s\n", args[0].c_str());
        return 1;
    }
    return 0;
}

// Each frame is written as it is decoded, into the output folder, made when it is missing.
int RunMovieFrames(const std::vector<std::string>& args) {
    if (args.size() != 2) {
        fprintf(stderr, "movie-frames: needs a movie file and an output folder\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    if (!ReadBytesFile(args[0], &bytes)) {
        fprintf(stderr, "movie-frames: cannot read %s\n", args[0].c_str());
        return 1;
    }
    std::error_code ec;
    // This overload reports through ec instead of throwing. A folder that could not be made shows
    // up later as a frame that cannot be written.
    std::filesystem::create_directories(args[1], ec);
    MOVIEFRAMES movie;
    std::string error, unwritten;
    // The callback captures by reference and reads movie.width and movie.height, so the decoder
    // has to fill them before it hands over the first frame.
    auto write = [&](int32_t frame, const std::vector<uint8_t>& rgb) {
        char name[32];
        // Frame 7 becomes "/frame0007.png". Four digits is a minimum width, so larger numbers grow
        // longer instead of being cut, and 32 bytes hold even the longest int.
        snprintf(name, sizeof name, "/frame%04d.png", (int)frame);
        if (WritePngRgb(args[1] + name, movie.width, movie.height, rgb)) return true;
        unwritten = args[1] + name;
        return false;
    };
    const bool decoded = DecodeMovieFrames(bytes, &movie, &error, write);
    // Tested before decoded, so that a failed write is reported with its path whatever
    // DecodeMovieFrames returned.
    if (!unwritten.empty()) {
        fprintf(stderr, "movie-frames: cannot write %s\n", unwritten.c_str());
        return 1;
    }
    if (!decoded) {
        fprintf(stderr, "movie-frames: %s: %s\n", args[0].c_str(), error.c_str());
        return 1;
    }
    // Oversize frames and a cut movie only add lines on stderr; the summary is still printed and
    // the exit code stays 0.
    for (const auto& [frame, size] : movie.oversize)
        fprintf(stderr, "movie-frames: %s\n",
                OversizeFrameLine(args[0].c_str(), frame, size, movie.width, movie.height,
                                  movie.frameBound)
                    .c_str());
    if (movie.cutAt)
        fprintf(stderr, "movie-frames: %s\n",
                MovieCutLine(args[0].c_str(), movie.cutAt, movie.frames).c_str());
    printf("%d frames of %dx%d at %u/%u frames per second, %s\n", (int)movie.frames, movie.width,
           movie.height, movie.rate, movie.scale, movie.hasAudio ? "with audio" : "without audio");
    return 0;
}

COMMANDREGISTRAR s_Logo({"logo-movie", "OUT",
                         "writes the sample logo movie (run-length frames and a PCM jingle) to OUT",
                         RunLogoMovie});
COMMANDREGISTRAR s_Frames({"movie-frames", "MOVIE OUTDIR",
                           "decodes every frame of MOVIE and writes OUTDIR/frameNNNN.png",
                           RunMovieFrames});
} // namespace movie_commands
