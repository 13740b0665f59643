#pragma once

#include <deque>
#include <set>

#include "framework/audio/sound_fade.h"
#include "framework/screendata/resource_items.h"

namespace framework {

struct SoundGroup {
    void addItem(std::shared_ptr<AudioData> item) { audioDatas.push_back(std::move(item)); }

    std::string name;
    double volume = 1;
    bool isMuted = false;
    bool isMono = false;
    std::vector<std::shared_ptr<AudioData>> audioDatas;
};

/// Holds the current screen's sounds by id, and follows the latest channel of each.
class SndMgr : public Object {
public:
    using Ids = std::set<std::string, std::less<>>;
    /// Logged, followed by the id, when a sound is asked for that the current screen has not loaded.
    static constexpr std::string_view SOUND_NOT_FOUND = "SndMgr playSnd - Error - sound not found ";

    static SndMgr& inst() { return singleton<SndMgr>(); }

    /// The clock that advances fades.
    void setJuggler(Clock* clock) { _juggler = clock; }

    /// Installs a screen's sounds. Of the earlier ones only those in `keep` stay; without `keep`, all is cleared first.
    void fSetSounds(const SoundTable& sounds, const std::optional<Ids>& keep = std::nullopt);
    void setSounds(const SoundTable& sounds) { fSetSounds(sounds); }
    /// Stops and forgets every sound but these.
    void fClearSounds(const Ids& except = {});
    std::shared_ptr<const Sound> getSound(std::string_view id) const { return entryOf(_sounds, id); }
    void addDynamicSound(const std::string& id, std::shared_ptr<const Sound> sound) { _sounds[id] = std::move(sound); }

    /// Null when nothing was started. One-shots overlap; a loop takes the place of its earlier channel.
    /// With `recover`, the sound starts again when the application comes back from the background.
    std::shared_ptr<Channel> playSndByData(AudioData& item, bool recover = false);
    bool isPlaying(std::string_view id) const { return _soundchannels.contains(id); }
    void stopSndById(const std::string& id);
    void stopSnds(const std::vector<std::shared_ptr<AudioData>>& items);
    void stopAllSnd(const Ids& except = {});
    void recoverSounds();

    void addAudioData(const std::shared_ptr<AudioData>& item) { addGroup(item->group).addItem(item); }
    SoundGroup* findGroup(std::string_view name);
    SoundGroup& addGroup(const std::string& name);
    /// Of the main group. While it is muted every channel is silent, and one-shots are not even started.
    bool muted() const { return _groups.front().isMuted; }
    void setMuted(bool muted);
    void muteGroup(SoundGroup& group, bool on);
    void muteGroupById(std::string_view name, bool on);
    void setGroupVolume(SoundGroup& group, double volume);
    void setGroupVolumeById(std::string_view name, double volume);
    void updateVolumes(const SoundGroup& group, double volume);
    std::shared_ptr<Channel> setVolume(const std::string& id, double volume);

    /// A channel that ends up silent is stopped.
    void fadeSnd(const std::string& id, double seconds = 1, double endVolume = 0, std::function<void()> done = {});
    void fadeOutAll();

protected:
    void _dispose() override;

private:
    std::shared_ptr<Channel> _playSnd(const std::string& id, bool loop, double volume);
    void _forget(const std::string& id);
    void _remember(const std::string& id, double volume);
    void _untrack(const std::string& id, Channel& channel);
    void _stopFade(const std::string& id);
    template <class T>
    static std::vector<std::string> _idsOf(const ById<T>& table, const Ids& except = {});

    SoundTable _sounds;
    ById<std::shared_ptr<Channel>> _soundchannels;
    ById<std::shared_ptr<SoundFade>> _fades;
    ById<double> _muteVolumes;
    ById<std::shared_ptr<AudioData>> _recovery;
    std::deque<SoundGroup> _groups{SoundGroup{Statics::DEFAULT_GROUP}};
    Weak<Clock> _juggler;
};

/// The groups of the sound manager, which each sound of a screen's data joins as it is made. The sound manager itself
/// is still made when it is first needed.
class ManagedSoundGroups final : public SoundGroups {
public:
    void join(const std::shared_ptr<AudioData>& item) override { SndMgr::inst().addAudioData(item); }
};

}  // namespace framework
