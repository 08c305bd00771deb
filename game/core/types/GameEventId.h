#pragma once

namespace Game {

// Identifiers of the events broadcast to open windows.
enum class GameEventId : int {
    CURRENCY = 1,
    SET = 2,
    VIP = 3,
    ONE_MINUTE_REFRESH = 4,
    ONE_SECOND_REFRESH = 5,
    GUIDE_END = 6,
    PLAYER_NAME = 7,
    PLAYER_ICON = 8,
    PLAYER_BANNER = 9,
    PLAYER_BACKGROUND = 10,
    BATTLEPASS_PREMUIM = 11,
    BATTLEPASS_SKIPLEVEL = 12,
    SPIN_RESET = 13,
    RANKING_RESET = 14,
    CHANGE_UNLIMIT_POWER = 15,
    GET_ALL_MESSAGE = 16,
    CHANGE_MESSAGE_STATE = 17,
    DELETE_MESSAGE = 18,
    REPAIR_MESSAGE = 19,
    BUY_AVATAR_SUCCESS = 20,
    PLAYER_PRIVATE_KEY = 21,
    PAUSE_STATE = 999,
    CLOSE_UI = 1000,    // argument: the closed window's name
    SERVER_TIME = 1001, // argument: a bool
    ONE_DAY_REFRESH = 1002,
    TWO_DAY_REFRESH = 1003,
    ONE_WEEK_REFRESH = 1004,
    SHOW_BUFFER_CLEAR = 1005,
    GIFTPACK_UI_CLOSE = 1006,
    GIFTPACK_BUY_SUC = 1007,
    GET_TASK_REWARD = 1008,
    GET_TASK_REWARD_END = 1009,
    GET_DAY_TASK_BOX_REWARD = 1010,
    GET_WEEK_TASK_SCORE_REWARD = 1011,
    GET_DAY_TASK_BOX_REWARD_END = 1012,
    SHOW_GIFT_PACK = 1013,
    DAILY_AD_SET_REFESH = 1014,
    MAIN_SCREEN_REFRESH = 1015, // argument: the EntranceType whose period and icon are read again, or none
    COLLECT_REWARD = 1016,      // argument: the RewardItem that flies into the collect window
};

} // namespace Game
