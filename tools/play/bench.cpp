/*
 * Plays a fixed series of scenes on one Player, gathers what they cost in Figures, and prints
 * these as a table and as JSON. Each scene runs for FRAMES frames through _time, which times the
 * step and the drawing apart. The order in Bench::run matters: the fill comes first, while the
 * cars are built before the gallery and the race that follow. Memory comes last, and its many
 * screen changes also count towards the longest load. Both printers divide frame times by the
 * fill, so that the load of a scene can be told apart from the speed of the machine.
 */
#include "tools/play/bench.h"

#include <sched.h>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <ostream>
#include <string>

#include "game/data/custom_user_data.h"
#include "platform/device/device.h"
#include "platform/device/memory.h"
#include "platform/display/image.h"
#include "platform/display/stage.h"
#include "platform/render/renderer.h"
#include "tools/play/builder.h"
#include "tools/play/pilot.h"
#include "tools/play/race_driver.h"
#include "tools/play/tour.h"

namespace play {
namespace {

constexpr int FRAMES = 10 * FRAME_RATE;
/// Counting pixels is slow: only one frame in this many is counted.
constexpr int COUNT_EVERY = 10;
constexpr int CARS = 3;
/// Memory is compared after two rounds of these and after twenty.
constexpr std::array ROUND{"title", "character", "make",        "gallery",    "level",
                           "race",  "results",   "bonus_title", "bonus_game", "shop"};
constexpr int SETTLING_ROUNDS = 2;
constexpr int ROUNDS = 20;

// What _time returns for one scene. It fills the fields by position, so their order here and there
// has to agree.
struct Scene {
    std::string name;
    double stepP99;
    double frameMedian;
    double frameMax;
    int drawCalls;
    double drawn;  ///< the median share of the display's pixels that a frame draws
    /// Per frame counted, in shares of the display's pixels, drawn whole.
    PixelCounts plain;
    PixelCounts once;
};

/// Times are in milliseconds.
struct Figures {
    // Decides whether the table of pixel counts is printed.
    bool counted = false;
    double fill = 0;
    std::vector<Scene> scenes;
    // The longest of all calls of _load, those of the memory rounds included.
    double loadMax = 0;
    std::string slowestToLoad;
    // The longest single step between pressing Done and the workshop's end, not the sum of these
    // steps.
    double saveCar = 0;
    double peakMib = 0;
    // How far resident memory after the last round exceeds that after the settling rounds.
    double growthPercent = 0;
    double settledHeapMib = 0;
    double heapMib = 0;
};

// Wall time from a clock that never runs backwards, so time spent waiting counts too.
double millisecondsFor(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Picks the sample nearest to the rank, without interpolating: of 101 sorted samples, 99 percent
// is the one at index 99, and 100 percent is the largest. The list is a copy because it gets
// sorted, and it must not be empty, or size() - 1 wraps round.
double percentile(std::vector<double> samples, double percent) {
    std::ranges::sort(samples);
    return samples[std::lround(static_cast<double>(samples.size() - 1) * percent / 100)];
}

class Bench {
public:
    Bench(Player& player, const BenchOptions& options) : _player(player), _options(options) {}

    // Each part leaves the game where the next one can start, and passFirstRun has to come before
    // them all.
    Figures run() {
        _figures.counted = _options.countPixels;
        passFirstRun(_player);
        _measureFill();
        for (int slot = 0; slot < CARS; ++slot) _buildCar(slot);
        _browseGallery();
        _race();
        _fly();
        _load("title");
        _measure("title", [this](int) { _player.runtime().step(); });
        _measureMemory();
        return _figures;
    }

private:
    /// `step` takes one step of the scene, and is told which.
    Scene _time(const std::string& name, const std::function<void(int)>& step) {
        std::vector<double> steps;
        std::vector<double> frames;
        std::vector<double> drawn;
        int drawCalls = 0;
        PixelCounts plain;
        PixelCounts once;
        int counted = 0;
        Renderer& renderer = Renderer::inst();
        _draw();  // the way here was not drawn, as it would have been in a window
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Frames 0, 10, 20 and so on are counted. The switch is set before the frame is drawn,
            // since the counts are read straight after it.
            const bool counting = _options.countPixels && frame % COUNT_EVERY == 0;
            renderer.setCountingPixels(counting);
            steps.push_back(millisecondsFor([&] { step(frame); }));
            frames.push_back(millisecondsFor([this] { _draw(); }));
            drawCalls = std::max(drawCalls, renderer.drawCalls());
            drawn.push_back(renderer.drawnShare());
            if (counting) {
                plain += renderer.plainCounts();
                once += renderer.onceCounts();
                ++counted;
            }
        }
        // Left on, counting would slow the loads and scenes that follow.
        renderer.setCountingPixels(false);
        const auto mean = [counted](PixelCounts counts) {
            // With nothing counted, this divides by 1 rather than by 0.
            const double many = std::max(counted, 1);
            return PixelCounts{counts.covered / many, counts.hidden / many, counts.clear / many};
        };
        // The 99th percentile lets rare outliers among the steps go, while the 100th keeps the
        // very worst frame.
        return {name,
                percentile(steps, 99),
                percentile(frames, 50),
                percentile(frames, 100),
                drawCalls,
                percentile(drawn, 50),
                mean(plain),
                mean(once)};
    }

    void _measure(const std::string& name, const std::function<void(int)>& step) {
        _figures.scenes.push_back(_time(name, step));
    }

    // The driver may only have queued the work when draw returns, so finish belongs to the timed
    // frame.
    void _draw() {
        _player.runtime().draw();
        Renderer::inst().finish();
    }

    /// The yardstick: what this machine needs for a frame of one blended picture.
    void _measureFill() {
        constexpr uint8_t HALF_COVERED = 0x80;
        Stage& stage = Stage::inst();
        Picture veil = Picture::blank(Device::inst().displaySize().width, Device::inst().displaySize().height);
        // Every byte gets this value, alpha included, so the picture has to be blended with what
        // lies below it and cannot simply be copied.
        std::ranges::fill(veil.rgba, HALF_COVERED);
        const std::array<Node*, 2> game{&stage, &clipLayer()};
        // With the game's own layers hidden, the frame costs what the veil costs. They are shown
        // again below, and the veil is disposed of, or the later scenes would be measured wrongly.
        for (Node* layer : game) layer->setVisible(false);
        const auto image = stage.pixelLayer().add<Image>(Texture(std::move(veil)));
        // Nothing in this scene changes, so each step asks for a whole redraw; otherwise a
        // renderer that draws only changed parts would have little to do. Calling _time directly
        // keeps the fill out of the list of scenes.
        _figures.fill = _time("fill", [](int) { Renderer::inst().redrawWhole(); }).frameMedian;
        image->dispose();
        for (Node* layer : game) layer->setVisible(true);
    }

    /// All the work of a change, and the new screen's first frame.
    void _load(const std::string& screen) {
        const double time = millisecondsFor([&] {
            _player.goTo(screen);
            _draw();
        });
        // On a tie the earlier screen keeps its place.
        if (time <= _figures.loadMax) return;
        _figures.loadMax = time;
        _figures.slowestToLoad = screen;
    }

    // Goes through the same steps as Builder::buildCar, but one by one, so that it can scribble
    // during the painting and time the steps after Done.
    void _buildCar(int slot) {
        ApplicationStatics::inst().MAKING_CAR_INDEX = slot;
        _load("make");
        Builder builder(_player);
        builder.chooseBody(1);
        builder.next();
        builder.fitWheels();
        builder.next();
        builder.paint();
        // Has to come before the next step, while the paint rack is still in use. One car is
        // enough, as each call adds a scene named paint.
        if (slot == 0) _scribbleOn(builder.bodyBounds());
        builder.next();
        builder.stick();
        builder.next();
        builder.decorate();
        builder.next();
        // Takes steps until no screen is named, keeping the longest; the wait for the gallery
        // afterwards is not part of the figure.
        while (!_player.screen().empty())
            _figures.saveCar = std::max(_figures.saveCar, millisecondsFor([this] { _player.runtime().step(); }));
        _player.until("gallery");
    }

    void _scribbleOn(const Rect& body) {
        // The path starts at the centre and stays within the body's bounds. It swings across in
        // about 42 frames and up and down in about 157, so it keeps covering new ground.
        _measureDrag("paint", [&](int frame) {
            return body.centre() +
                   Point{std::sin(frame * 0.15) * body.width / 2, std::sin(frame * 0.04) * body.height / 2};
        });
    }

    void _browseGallery() {
        ApplicationStatics::inst().RACING_CAR_INDEX = 1;
        _load("gallery");
        _measureDrag("gallery", [this](int frame) {
            // Swings 250 to either side of the middle, there and back in about 209 frames.
            return Point{_player.stageSize().x / 2 + std::sin(frame * 0.03) * 250, 110};
        });
    }

    void _measureDrag(const std::string& name, const std::function<Point(int)>& path) {
        // The finger goes down in frame 0 and then only moves. It is lifted after the measuring,
        // so the release is not timed, and no finger stays down for the next scene.
        _measure(name, [&](int frame) { frame == 0 ? _player.down(0, path(0)) : _player.move(0, path(frame)); });
        _player.up(0);
    }

    /// The hardest level has the most to draw.
    void _race() {
        constexpr double COUNTDOWN_SECONDS = 5;
        CustomUserData::inst().raceHelpViewed();
        _load("level");
        // Waiting for the button keeps the screen's entrance out of the level scene.
        _player.untilShown("track2");
        _measure("level", [this](int) { _player.runtime().step(); });
        _player.press("track2");
        _player.press("level_3");
        _player.until("race");
        // The race is measured from after the countdown, when the driver can steer.
        _player.wait(COUNTDOWN_SECONDS);
        RaceDriver driver(_player);
        _measure("race", [&](int) { driver.steer(); });
    }

    void _fly() {
        _load("bonus_game");
        _player.press("close_btn");
        Pilot pilot(_player);
        _measure("bonus", [&](int) { pilot.steer(); });
        pilot.letGo();
    }

    // Visits every screen of ROUND again and again. Growth is taken from the end of round
    // SETTLING_ROUNDS, so that what the first visits leave in memory does not count: 200 MiB then
    // and 210 MiB at the end make 5 percent. That round has to lie within ROUNDS, or settled stays
    // 0 and is divided by.
    void _measureMemory() {
        double settled = 0;
        for (int round = 1; round <= ROUNDS; ++round) {
            for (const char* screen : ROUND) {
                _load(screen);
                _player.wait(2);
                _draw();
            }
            if (round == SETTLING_ROUNDS) {
                settled = residentMemory();
                _figures.settledHeapMib = heapInUse();
            }
        }
        _figures.growthPercent = (residentMemory() / settled - 1) * 100;
        _figures.heapMib = heapInUse();
        _figures.peakMib = peakMemory();
    }

    Player& _player;
    BenchOptions _options;
    Figures _figures;
};

void printTable(const Figures& figures, std::ostream& output) {
    output << "scene      step p99 ms   frame ms   in fills   worst frame ms   draw calls   drawn\n";
    for (const Scene& scene : figures.scenes) {
        output << fmt::format("{:<9}{:>13.3f}{:>11.2f}{:>11.1f}{:>17.2f}{:>13}{:>7.1f} %\n", scene.name, scene.stepP99,
                              scene.frameMedian, scene.frameMedian / figures.fill, scene.frameMax, scene.drawCalls,
                              scene.drawn * 100);
    }
    if (figures.counted) {
        output << "\nin fills of the display, drawn whole:\n"
                  "scene        covered   hidden   clear   shows   once: covered   hidden   clear\n";
        for (const Scene& scene : figures.scenes) {
            // What shows is the rest: 3 fills covered, 1 hidden and 0.5 clear leave 1.5.
            const auto [covered, hidden, clear] = scene.plain;
            output << fmt::format("{:<9}{:>11.2f}{:>9.2f}{:>8.2f}{:>8.2f}{:>16.2f}{:>9.2f}{:>8.2f}\n", scene.name,
                                  covered, hidden, clear, covered - hidden - clear, scene.once.covered,
                                  scene.once.hidden, scene.once.clear);
        }
    }
    output << fmt::format("\none fill       {:>8.2f} ms\n", figures.fill)
           << fmt::format("longest load   {:>8.0f} ms ({})\n", figures.loadMax, figures.slowestToLoad)
           << fmt::format("saving a car   {:>8.0f} ms\n", figures.saveCar)
           << fmt::format("peak memory    {:>8.0f} MiB\n", figures.peakMib)
           << fmt::format("memory growth  {:>8.1f} % from change {} to change {}\n", figures.growthPercent,
                          SETTLING_ROUNDS * ROUND.size(), ROUNDS * ROUND.size())
           << fmt::format("heap in use    {:>8.1f} MiB, then {:.1f} MiB\n\n", figures.settledHeapMib, figures.heapMib);
}

// Doubled braces stand for literal ones. The scenes are joined first and passed in as an argument,
// so their braces are not read as format fields. Names are not escaped and must hold no quotes.
// Heap growth is worked out here, where the table prints the two sizes instead.
void printJson(const Figures& figures, std::ostream& output) {
    std::string scenes;
    for (const Scene& scene : figures.scenes) {
        scenes += fmt::format(
            R"({}"{}":{{"step_p99_ms":{:.3f},"frame_ms":{:.2f},"fills":{:.2f},"frame_max_ms":{:.2f},"draw_calls":{},)"
            R"("drawn":{:.4f},"covered":{:.3f},"once_covered":{:.3f}}})",
            scenes.empty() ? "" : ",", scene.name, scene.stepP99, scene.frameMedian, scene.frameMedian / figures.fill,
            scene.frameMax, scene.drawCalls, scene.drawn, scene.plain.covered, scene.once.covered);
    }
    output << fmt::format(
                  R"({{"fill_ms":{:.2f},"scenes":{{{}}},"load_max_ms":{:.0f},"save_car_ms":{:.0f},)"
                  R"("peak_mib":{:.0f},"growth_percent":{:.1f},"heap_mib":{:.1f},"heap_growth_percent":{:.1f}}})",
                  figures.fill, scenes, figures.loadMax, figures.saveCar, figures.peakMib, figures.growthPercent,
                  figures.heapMib, (figures.heapMib / figures.settledHeapMib - 1) * 100)
           << '\n';
}

}  // namespace

// The 0 passed to sched_setaffinity means the calling thread, and threads it starts later inherit
// the limit. LP_NUM_THREADS is what Mesa's llvmpipe reads to choose its number of drawing threads,
// so it matches the cores.
void useCores(int cores) {
    cpu_set_t set;
    CPU_ZERO(&set);
    for (int core = 0; core < cores; ++core) CPU_SET(core, &set);
    if (sched_setaffinity(0, sizeof set, &set) != 0) throw Error("cannot keep to {} cores", cores);
    setenv("LP_NUM_THREADS", std::to_string(cores).c_str(), 1);
}

void runBench(Player& player, const BenchOptions& options, std::ostream& output) {
    const Figures figures = Bench(player, options).run();
    printTable(figures, output);
    printJson(figures, output);
}

}  // namespace play
