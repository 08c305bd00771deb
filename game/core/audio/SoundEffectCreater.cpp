/*
 * Runs one sound channel on pooled AudioSource copies of a template. Init builds the root,
 * template and pool and must come first, as SpawnSource gives null without them. The Play
 * overloads and PlayLoop queue their players in autoDestroyList, and Tick releases those no longer
 * playing. Players from CreateSound stay out of that list, so Tick never releases them.
 */
#include "game/core/audio/SoundEffectCreater.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/core/SharedAssets.h"
#include "game/core/TableRows.h"
#include "game/core/pool/PoolRegistry.h"

#include <algorithm>

namespace Game::Audio {

void SoundEffectCreater::Init() {
    // A root or template already set is kept; only the absent ones are created.
    if (!root) root = engine::GameObject::Create(name)->transform();
    if (!sourceTemplate) {
        engine::GameObject* holder = engine::GameObject::Create("SourceTemplate" + name);
        holder->transform()->SetParent(root.get(), true);
        sourceTemplate = holder->AddComponent<engine::AudioSource>();
    }
    sourceTemplate->volume = volumeForAndroid;
    auto templatePool = std::make_shared<Pool::TemplatePool>(sourceTemplate->transform());
    spawnPool = Pool::PoolRegistry::Pools().Create("SoundEffect_" + name, root->gameObject());
    if (spawnPool) spawnPool->CreateTemplatePool(templatePool);
}

void SoundEffectCreater::Tick() {
    for (std::size_t i = 0; i < autoDestroyList.size();) {
        // This copy keeps the player alive after its list entry is erased.
        std::shared_ptr<SoundPlayer> player = autoDestroyList[i];
        if (player->IsPlaying()) {
            ++i;
            continue;
        }
        player->Release();
        // The index stays put, since the next player has moved into this slot.
        autoDestroyList.erase(autoDestroyList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

std::shared_ptr<SoundPlayer> SoundEffectCreater::AutoPlayer(const std::string& clipName) {
    auto player = std::make_shared<SoundPlayer>(clipName, false, this);
    autoDestroyList.push_back(player);
    return player;
}

void SoundEffectCreater::Play(const std::string& clipName) { AutoPlayer(clipName)->Play(); }

void SoundEffectCreater::Play(int soundId) {
    TableRows* rows = TableRows::Get();
    if (!rows) return;
    // A sound id without a table row plays nothing.
    if (const std::string* clip = rows->SoundClip(soundId)) Play(*clip);
}

void SoundEffectCreater::Play(const std::string& clipName, float delay) { AutoPlayer(clipName)->PlayDelayed(delay); }

void SoundEffectCreater::Play(const std::string& clipName, const engine::Vector3& position) {
    auto player = AutoPlayer(clipName);
    // Placed before playback so the sound starts at its position.
    player->SetPosition(position.x, position.y, position.z);
    player->Play();
}

void SoundEffectCreater::Play(const std::string& clipName, float delay, const engine::Vector3& position) {
    auto player = AutoPlayer(clipName);
    player->SetPosition(position.x, position.y, position.z);
    player->PlayDelayed(delay);
}

void SoundEffectCreater::PlayAtVolume(const std::string& clipName, float volume) {
    auto player = AutoPlayer(clipName);
    player->SetVolume(volume);
    player->Play();
}

std::shared_ptr<SoundPlayer> SoundEffectCreater::PlayLoop(const std::string& clipName) {
    auto player = std::make_shared<SoundPlayer>(clipName, true, this);
    // Tick releases a looping player too, once it has stopped.
    autoDestroyList.push_back(player);
    player->Play();
    return player;
}

std::shared_ptr<SoundPlayer> SoundEffectCreater::CreateSound(const std::string& clipName, bool loop) {
    return std::make_shared<SoundPlayer>(clipName, loop, this);
}

// Covers queued players only, not those from CreateSound.
void SoundEffectCreater::SetBattleLowpass(float value) {
    for (const auto& player : autoDestroyList) player->SetMixerFloat("BattleLowpass", value);
}

engine::AudioSource* SoundEffectCreater::SpawnSource(const std::string& clipName, bool loop) {
    if (!spawnPool || !sourceTemplate) return nullptr;
    engine::Transform* copy = spawnPool->Spawn(sourceTemplate->transform());
    auto* source = copy ? copy->GetComponent<engine::AudioSource>() : nullptr;
    if (!source) return nullptr;
    source->loop = loop;
    // Takes one reference on the clip, which RecycleSource gives back.
    source->clip = SharedAssets::Load<engine::AudioClip>(clipRootPath + clipName);
    // A reused source starts at the template's volume, whatever its last user set.
    source->volume = sourceTemplate->volume;
    return source;
}

void SoundEffectCreater::RecycleSource(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    // The path is rebuilt from the clip's own name, which must equal the name given to SpawnSource
    // for the same asset to be released. This has to happen before the clip is cleared.
    if (source->clip) SharedAssets::Release<engine::AudioClip>(clipRootPath + source->clip->name);
    source->clip = nullptr;
    if (sourceTemplate) source->volume = sourceTemplate->volume;
    if (spawnPool) spawnPool->Despawn(source->transform());
}

engine::Coroutine SoundEffectCreater::StartRoutine(engine::Routine routine) {
    // Routines run on the pool, so without one the caller gets an empty handle and nothing starts.
    if (!spawnPool) return {};
    return spawnPool->StartCoroutine(std::move(routine));
}

void SoundEffectCreater::StopRoutine(const engine::Coroutine& routine) {
    if (spawnPool) spawnPool->StopCoroutine(routine);
}

} // namespace Game::Audio
