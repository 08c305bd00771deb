/*
 * Supplies the texts under which a player's saved values are stored and found again. Each constant
 * holds one key text, and All repeats the same texts in the same order for code that walks the
 * whole set. Where a value is held once per id, PlayerData::RecordKey joins a key text and the id,
 * so a text can serve as the stem of many stored keys. Because saved data outlives the program
 * that wrote it, a changed text no longer finds values stored under the old one.
 */
#pragma once

namespace Game {

// Key names of the player data, in their fixed order.
class PlayerDataKeys {
public:
    // Being static constexpr pointers to literals, these keys stay valid for the whole run and can
    // be passed on without copying. Compare them by content, for instance as std::string: == on
    // two const char* compares addresses, and equal literals need not share one.
    static constexpr const char* guid = "guid";
    static constexpr const char* createTime = "createTime";
    static constexpr const char* loginTime = "loginTime";
    static constexpr const char* serverTimeData = "serverTimeData";
    static constexpr const char* curSetID = "curSetID";
    // As a stem for PlayerData::RecordKey, this text with id 12 gives "stage_datas_12". The
    // underscore inside the text is part of it, so a stored key can't be split at its first
    // underscore; the id follows the last one.
    static constexpr const char* stage_datas = "stage_datas";
    // Every currency amount has a full key of its own, so one balance can be stored without
    // rewriting the others. PlayerData::CurrencyKey picks the key for a CurrencyType and has none
    // for some values, so its result must be checked before use.
    static constexpr const char* currency_diamond = "currency_diamond";
    static constexpr const char* currency_power = "currency_power";
    static constexpr const char* currency_like = "currency_like";
    static constexpr const char* currency_daylike = "currency_daylike";
    static constexpr const char* currency_weeklike = "currency_weeklike";
    static constexpr const char* currency_key = "currency_key";
    static constexpr const char* currency_coin = "currency_coin";
    static constexpr const char* currency_tipItem = "currency_tipItem";
    static constexpr const char* currency_icon_coin = "currency_icon_coin";
    static constexpr const char* currency_banner_coin = "currency_banner_coin";
    static constexpr const char* currency_background_coin = "currency_background_coin";
    static constexpr const char* currency_drawing_coin = "currency_drawing_coin";
    static constexpr const char* currency_effect_coin = "currency_effect_coin";
    static constexpr const char* currency_desktop_coin = "currency_desktop_coin";
    static constexpr const char* currency_tray_coin = "currency_tray_coin";
    // Differs in letter case from the PlayerData field currencyRegtimes; the key has to be used
    // exactly as spelled here.
    static constexpr const char* currencyregtimes_power = "currencyregtimes_power";
    static constexpr const char* playerID = "playerID";
    // PlayerData::SaveList takes a key and a whole list but no id, so a list is stored as one
    // value under its bare key, unlike the records.
    static constexpr const char* finishGuides = "finishGuides";
    static constexpr const char* openModules = "openModules";
    static constexpr const char* openSets = "openSets";
    static constexpr const char* setDatas = "setDatas";
    static constexpr const char* campTaskData = "campTaskData";
    static constexpr const char* weekTaskData = "weekTaskData";
    static constexpr const char* cardBoxDatas = "cardBoxDatas";
    static constexpr const char* cardBoxRewardDatas = "cardBoxRewardDatas";
    static constexpr const char* themeChapter = "themeChapter";
    static constexpr const char* themeFinishSetCount = "themeFinishSetCount";
    static constexpr const char* maxUnlockStageID = "maxUnlockStageID";
    static constexpr const char* themeDatas = "themeDatas";
    // The spelling is part of the stored key, so correcting it would cut off existing saves. Being
    // distinct from themeDatas, it keeps equal ids apart: id 7 gives "themeDatas_7" and
    // "activtyThemeDatas_7".
    static constexpr const char* activtyThemeDatas = "activtyThemeDatas";
    static constexpr const char* playerInfo = "playerInfo";
    static constexpr const char* activityData = "activityData";
    static constexpr const char* vipEndTime = "vipEndTime";
    // The PlayerData field is spelled unLimitPowerEndTime, with a capital L, so the key text can't
    // be derived from the field name.
    static constexpr const char* unlimitPowerEndTime = "unlimitPowerEndTime";
    static constexpr const char* newPlayerUnlimitPowerFlag = "newPlayerUnlimitPowerFlag";
    static constexpr const char* dayAdChestBoxCount = "dayAdChestBoxCount";
    static constexpr const char* buyRemoveAdFlag = "buyRemoveAdFlag";
    static constexpr const char* buyAvatarData = "buyAvatarData";
    static constexpr const char* checkInLastGetDate = "checkInLastGetDate";
    static constexpr const char* checkInGetDay = "checkInGetDay";
    static constexpr const char* checkInShowDay = "checkInShowDay";
    static constexpr const char* stageRecordData = "stageRecordData";
    // The one key whose text differs from its constant's name, since a C++ identifier can't begin
    // with a digit.
    static constexpr const char* initUserData = "0_initUserData";
    // The literals are written out again instead of naming the constants, so the compiler won't
    // notice a mismatch: a key added, renamed or moved above needs the same change here. The array
    // takes its length from the initialiser and has no closing null entry, so walk it with a
    // range-for or std::size.
    static constexpr const char* All[] = {"guid",
                                          "createTime",
                                          "loginTime",
                                          "serverTimeData",
                                          "curSetID",
                                          "stage_datas",
                                          "currency_diamond",
                                          "currency_power",
                                          "currency_like",
                                          "currency_daylike",
                                          "currency_weeklike",
                                          "currency_key",
                                          "currency_coin",
                                          "currency_tipItem",
                                          "currency_icon_coin",
                                          "currency_banner_coin",
                                          "currency_background_coin",
                                          "currency_drawing_coin",
                                          "currency_effect_coin",
                                          "currency_desktop_coin",
                                          "currency_tray_coin",
                                          "currencyregtimes_power",
                                          "playerID",
                                          "finishGuides",
                                          "openModules",
                                          "openSets",
                                          "setDatas",
                                          "campTaskData",
                                          "weekTaskData",
                                          "cardBoxDatas",
                                          "cardBoxRewardDatas",
                                          "themeChapter",
                                          "themeFinishSetCount",
                                          "maxUnlockStageID",
                                          "themeDatas",
                                          "activtyThemeDatas",
                                          "playerInfo",
                                          "activityData",
                                          "vipEndTime",
                                          "unlimitPowerEndTime",
                                          "newPlayerUnlimitPowerFlag",
                                          "dayAdChestBoxCount",
                                          "buyRemoveAdFlag",
                                          "buyAvatarData",
                                          "checkInLastGetDate",
                                          "checkInGetDay",
                                          "checkInShowDay",
                                          "stageRecordData",
                                          "0_initUserData"};
};

} // namespace Game
