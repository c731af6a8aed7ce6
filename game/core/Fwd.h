/*
 * Names the game's types so that headers can point or refer to them without including their
 * definitions; code that looks inside one still needs its own header.
 */
#pragma once

namespace VELMODEV {

class BGMPlayer;
class DataManager;
class ObjectPool;
class ResourcesPoolingManager;

struct BuildingData;
struct FacilityInfo;
struct HireScripts;
struct LevelSetting;
struct PlayerSkinData;
struct RvItemSettingData;
struct StageData;
struct StageSettingData;
struct TriggerInfoData;
struct TutorialData;
struct TutorialInfoData;
struct UpgradeOfficeData;
struct VisitorSkinData;
struct WorkerData;
struct WorkerStat;
struct WorkerUpgradeInfo;

namespace DB {
struct User;
} // namespace DB
using DB::User;

namespace Sound {
// With no type given, an enum class rests on int, so its values can already be passed and stored
// here.
enum class BGM;
enum class SFX;
class ButtonSoundPlayer;
class SoundManager;
class SoundPlayer;
} // namespace Sound
using Sound::BGM;
using Sound::ButtonSoundPlayer;
using Sound::SFX;
using Sound::SoundManager;
using Sound::SoundPlayer;

} // namespace VELMODEV
