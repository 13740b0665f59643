/*
 * Plays, mutes, fades and recovers sounds, with every table keyed by sound id. A sound starts in
 * `playSndByData`, which has `_playSnd` choose the volume and start the mixer, and then records
 * the channel as the latest of its id. Stopping by id ends a running fade first and then drops the
 * channel. The first group is the main one: its muting acts on all tracked channels, while other
 * groups only scale or silence their own items. Fades need a clock from `setJuggler`.
 */
#include "framework/audio/snd_mgr.h"

#include <algorithm>

#include "framework/app/app_data.h"
#include "platform/core/log.h"

namespace framework {
namespace {

constexpr int LOOP_PLAYS = 999;
constexpr double AUDIBLE = 0.02;

}  // namespace

template <class T>
std::vector<std::string> SndMgr::_idsOf(const ById<T>& table, const Ids& except) {
    // The ids are copied because the callers erase from the same table while they walk the result.
    std::vector<std::string> ids;
    for (const auto& [id, entry] : table) {
        if (!except.contains(id)) ids.push_back(id);
    }
    return ids;
}

void SndMgr::fSetSounds(const SoundTable& sounds, const std::optional<Ids>& keep) {
    if (!keep) fClearSounds();
    for (const std::string& id : _idsOf(_sounds, keep.value_or(Ids()))) _forget(id);
    for (const auto& [id, sound] : sounds) _sounds[id] = sound;
}

void SndMgr::fClearSounds(const Ids& except) {
    for (const std::string& id : except) log::info("* except: {} : true", id);
    stopAllSnd(except);
    for (const std::string& id : _idsOf(_sounds, except)) _forget(id);
    // Comes last: stopping a fade above still writes its end volume to the item through
    // `_recovery`.
    for (const std::string& id : _idsOf(_recovery, except)) _recovery.erase(id);
}

std::shared_ptr<Channel> SndMgr::playSndByData(AudioData& item, bool recover) {
    const SoundGroup& group = addGroup(item.group);
    const bool groupSilent = group.isMuted && &group != &_groups.front();  // the main group's muting is `_playSnd`'s
    // An item at 0.5 in a group at 0.5 starts at 0.25. In a muted group it starts at 0 but still
    // gets a channel, so unmuting the group can raise it.
    auto channel = _playSnd(item.id, item.looped, groupSilent ? 0 : item.volume * group.volume);
    // Recorded even when muting kept a one-shot from starting. `emplace` keeps the item that was
    // recorded first for an id.
    if (recover && AppData::inst().ANDROID && getSound(item.id)) _recovery.emplace(item.id, share(&item));
    if (!channel) return nullptr;

    // The listener holds a plain reference, since a shared pointer would make the channel own
    // itself.
    if (!item.looped)
        channel->addEventListener(Channel::SOUND_COMPLETE, this,
                                  [this, id = item.id, &ended = *channel] { _untrack(id, ended); });
    return _soundchannels[item.id] = channel;
}

void SndMgr::stopSndById(const std::string& id) {
    _stopFade(id);
    // The local pointer keeps the channel alive while `_untrack` erases its table entry.
    if (const auto channel = entryOf(_soundchannels, id)) _untrack(id, *channel);
}

void SndMgr::stopSnds(const std::vector<std::shared_ptr<AudioData>>& items) {
    for (const auto& item : items) stopSndById(item->id);
}

void SndMgr::stopAllSnd(const Ids& except) {
    for (const std::string& id : _idsOf(_soundchannels, except)) stopSndById(id);
}

void SndMgr::recoverSounds() {
    for (const auto& [id, item] : _recovery) {
        // A fade under way jumps to its end if that is audible: one heading for 0.6 restarts with
        // the item at 0.6, one heading for 0 restarts with the item's own volume.
        if (const auto fade = entryOf(_fades, id); fade && fade->endVolume > AUDIBLE) item->volume = fade->endVolume;
        // `recover` stays false, so `_recovery` isn't changed while it is walked.
        playSndByData(*item);
    }
}

SoundGroup* SndMgr::findGroup(std::string_view name) {
    const auto found = std::ranges::find(_groups, name, &SoundGroup::name);
    return found == _groups.end() ? nullptr : &*found;
}

SoundGroup& SndMgr::addGroup(const std::string& name) {
    SoundGroup* group = findGroup(name);
    // Growing a deque at its end leaves references to its elements valid, so callers may keep a
    // group while others are added.
    return group ? *group : _groups.emplace_back(SoundGroup{name});
}

void SndMgr::setMuted(bool muted) {
    // Muting twice would otherwise save the 0 set by the first call as the volume to restore.
    if (std::exchange(_groups.front().isMuted, muted) == muted) return;
    for (const auto& [id, channel] : _soundchannels) {
        if (muted) _muteVolumes[id] = channel->volume();
        channel->setVolume(muted ? 0 : _muteVolumes.emplace(id, 1).first->second);
    }
}

void SndMgr::muteGroup(SoundGroup& group, bool on) {
    group.isMuted = on;
    setGroupVolume(group, group.volume);
}

void SndMgr::muteGroupById(std::string_view name, bool on) {
    if (SoundGroup* group = findGroup(name)) muteGroup(*group, on);
}

void SndMgr::setGroupVolume(SoundGroup& group, double volume) {
    group.volume = volume;
    // The volume is stored even while the group is muted, so `muteGroup` brings back the latest
    // one.
    updateVolumes(group, group.isMuted ? 0 : volume);
}

void SndMgr::setGroupVolumeById(std::string_view name, double volume) {
    if (SoundGroup* group = findGroup(name)) setGroupVolume(*group, volume);
}

void SndMgr::updateVolumes(const SoundGroup& group, double volume) {
    // The items keep their own volumes: a muted one could otherwise never be heard again.
    for (const auto& item : group.audioDatas) {
        if (const auto channel = entryOf(_soundchannels, item->id)) channel->setVolume(volume * item->volume);
    }
}

std::shared_ptr<Channel> SndMgr::setVolume(const std::string& id, double volume) {
    auto channel = entryOf(_soundchannels, id);
    if (channel) channel->setVolume(volume);
    _remember(id, volume);
    return channel;
}

void SndMgr::fadeSnd(const std::string& id, double seconds, double endVolume, std::function<void()> done) {
    if (!_juggler) return log::error("SndMgr > fadeSnd - tweener is null");
    // An earlier fade must go before its table entry is overwritten, or both would drive the same
    // channel.
    _stopFade(id);
    const auto channel = entryOf(_soundchannels, id);
    if (!channel) return log::error("SndMgr > fadeSnd - no channel found for {}", id);

    const auto fade = _fades[id] = make<SoundFade>(channel, id, seconds, endVolume);
    fade->addEventListener(Events::EVT_COMPLETE, this, [this, id, channel, done = std::move(done)] {
        _stopFade(id);
        if (channel->volume() == 0) _untrack(id, *channel);
        // Runs last, so that a fade it starts on the same id isn't ended by the `_stopFade` above.
        if (done) done();
    });
    _juggler->add(fade);
}

void SndMgr::fadeOutAll() {
    for (const std::string& id : _idsOf(_soundchannels)) fadeSnd(id);
}

void SndMgr::_dispose() {
    stopAllSnd();
    _juggler = {};
}

std::shared_ptr<Channel> SndMgr::_playSnd(const std::string& id, bool loop, double volume) {
    if (muted() && !loop) return nullptr;
    // A loop started while muted plays at 0 and its wanted volume is saved: one meant for 0.4
    // rises to 0.4 when `setMuted(false)` runs.
    if (muted()) _muteVolumes[id] = std::exchange(volume, 0);
    const auto sound = getSound(id);
    if (!sound) {
        log::error("{}{}", SOUND_NOT_FOUND, id);
        return nullptr;
    }
    // Done only once the sound is found, so an unknown id leaves the earlier loop playing.
    if (loop) stopSndById(id);
    return Mixer::inst().play(sound, 0, loop ? LOOP_PLAYS : 1, volume);
}

void SndMgr::_forget(const std::string& id) {
    stopSndById(id);
    _sounds.erase(id);
    _muteVolumes.erase(id);
}

void SndMgr::_remember(const std::string& id, double volume) {
    if (const auto item = entryOf(_recovery, id)) item->volume = volume;
}

void SndMgr::_untrack(const std::string& id, Channel& channel) {
    channel.stop();
    // One-shots overlap, so an older channel may end after a newer one took its entry; the
    // comparison keeps the newer one tracked.
    if (entryOf(_soundchannels, id).get() == &channel) _soundchannels.erase(id);
}

void SndMgr::_stopFade(const std::string& id) {
    const auto fade = entryOf(_fades, id);
    if (!fade) return;
    // A restart after recovery then begins at the level the fade was heading for.
    _remember(id, fade->endVolume);
    _fades.erase(id);
    fade->dispose();
}

}  // namespace framework
