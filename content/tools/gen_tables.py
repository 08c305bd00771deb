#!/usr/bin/env python3
"""Writes the sample configuration tables under content/Resources/Table/.

Each table is three header lines (column names, type words, notes) and its rows,
tab-separated, every line ended by LF. Run from anywhere; the output is committed.
"""
import datetime
import json
import os

import gen_models
import salutes
import translations
from gen_models import BRICKS, COLOURS

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "Table")


def write(name, columns, rows):
    """columns: list of (name, type word, note)."""
    lines = ["\t".join(c[0] for c in columns), "\t".join(c[1] for c in columns), "\t".join(c[2] for c in columns)]
    for row in rows:
        assert len(row) == len(columns), (name, row)
        lines.append("\t".join(str(v) for v in row))
    with open(os.path.join(OUT, name + ".txt"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def cols(text):
    """"name:type:note, ..." -> column list."""
    out = []
    for part in text.split(","):
        name, kind, note = (part.strip().split(":", 2) + [""])[:3]
        out.append((name, {"i": "int", "f": "float", "s": "string", "l": "stringlist"}[kind], note or name))
    return out


LANGS = ["CN", "ID", "EN", "JP", "TW", "KR", "DE"]
language = {}      # key -> {lang: text}; EN required
name_texts = {}
desc_texts = {}
theme_texts = {}


def text(table, key, en, **others):
    """A text by key: the English one, and the others given or else those of translations.GENERAL."""
    table[key] = dict(EN=en, **(others or translations.GENERAL.get(key, {})))


# ---- Bricks and colours -----------------------------------------------------------
write("Bricks", cols("id:s:design id, name:s, prefab:s:template path, big:i:0 normal 2 half scale, weight:i:step weight, "
                     "width:i:studs along x, length:i:studs along z, height:i:plates, studs:i:1 studs on top"),
      [(b.id, b.name, "Bricks/" + b.id, b.big, b.weight, b.width, b.length, b.height, 1 if b.studs else 0) for b in BRICKS])

write("Materials", cols("id:i, name:s, prefab:s:material path"),
      [(i, n, "Materials/Color_%d" % i) for i, n, _, _ in COLOURS])

MATERIALS_DIR = os.path.join(os.path.dirname(OUT), "Materials")


def write_material(name, form):
    with open(os.path.join(MATERIALS_DIR, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
        f.write(json.dumps(form, separators=(",", ":")) + "\n")


os.makedirs(MATERIALS_DIR, exist_ok=True)
for i, _, rgb, transparent in COLOURS:
    colour = [round(c / 255.0, 4) for c in rgb] + [0.6 if transparent else 1]
    write_material("Color_%d" % i, {"shader": "Standard/Transparent" if transparent else "Standard", "color": colour,
                                    "floats": {"_Glossiness": 0.4}})
# Ghost targets, closed steps, the landing shine and the print of the sticker tile.
write_material("PexoTrans", {"shader": "Standard/Transparent", "color": [1, 1, 1, 0.3]})
write_material("CloseMat", {"shader": "Unlit/Color", "color": [0.78, 0.78, 0.78, 1]})
write_material("Transparent", {"shader": "Unlit/Transparent", "color": [1, 1, 1, 1], "floats": {"_Alpha": 0}})
write_material("Sticker_3068bp01", {"shader": "Unlit/Transparent", "color": [0.55, 0.8, 1, 0.9]})

# ---- Themes, sets and models ------------------------------------------------------
# theme id -> (chapter, themeType, season, English name, sets)
THEMES = {
    1: (1, 0, 0, "Brick Town", [1001, 1002]),
    2: (1, 0, 0, "Harbour", [1003, 1004]),
    3: (2, 0, 0, "Space Port", [2001, 2002]),
    4: (2, 0, 0, "Castle Hill", [2003, 2004]),
    5: (0, 1, 1, "Summer Pass", [5001, 5002]),
    6: (0, 2, 0, "Lucky Wheel", [6001]),
}
SET_NAMES = {1001: "Corner Cafe", 1002: "Fire Station", 1003: "Lighthouse", 1004: "Fishing Boat",
             2001: "Rocket", 2002: "Moon Rover", 2003: "Gatehouse", 2004: "Dragon Tower",
             5001: "Beach Hut", 5002: "Surf Van", 6001: "Fortune Booth"}
themes, sets, models, stage_cfg = [], [], [], []
for tid, (chapter, kind, season, en, members) in THEMES.items():
    key = "theme_name_%d" % tid
    text(theme_texts, key, en, **translations.THEME_NAMES[tid])
    reward = "2_50|3_500" if kind == 0 else "2_20"
    themes.append((tid, key, en, reward, chapter, kind, "", season))
    for sid in members:
        model = gen_models.MODELS[sid]
        nkey, dkey = "model_name_%d" % sid, "model_desc_%d" % sid
        names = translations.MODEL_NAMES[sid]
        text(name_texts, nkey, SET_NAMES[sid], **names)
        text(desc_texts, dkey, "Build the %s piece by piece." % SET_NAMES[sid],
             **{lang: form.format(name=names[lang]) for lang, form in translations.MODEL_DESC.items()})
        sets.append((sid, SET_NAMES[sid], sid, "Boxes/Box_%d" % sid))
        models.append((sid, nkey, dkey, "Models/Model_%d" % sid, "Covers/Cover_%d" % sid, "Finish/Finish_%d" % sid,
                       model.piece_count(), model.step_count(), 1.0, 1.0, model.part_count(), tid, 1 + sid % 3))
        stage_cfg.append((sid, model.part_count(), "Model_%d" % sid, ",".join(model.design_ids())))
write("Theme", cols("id:i, tid_name:s:LanguageTheme key, name:s, reward:s:type_count|..., chapter:i:0 activity, "
                    "themeType:i:0 chapter theme, rewardSeason:s, season:i"), themes)
write("Set", cols("id:i:same as model id, name:s, model:i, box:s:box model path"), sets)
write("Model", cols("id:i, tid_name:s:LanguageName key, tid_desc:s:LanguageDesc key, model:s:template path, cover:s, "
                    "finishPic:s, count:i:piece count, step:i, scaleMap:f, scaleTile:f, packCount:i, theme:i, tag:i:card box type"),
      models)
write("ModelStageBricksCfg", cols("id:i:model id, stage:i:part count, modelname:s, bricks:s:Bricks ids by comma"), stage_cfg)
write("ThemeUnlcok", cols("lv:i:player level, theme:i"), [(1, 1), (3, 2), (6, 3), (9, 4)])
write("DailySet", cols("id:i, name:s, model:i"), [(1, "Daily Cafe", 1001), (2, "Daily Rover", 2002)])
write("StorySet", cols("id:i, tid_name:s, name:s, tid_desc:s, desc:s, photo:s, model:i"),
      [(1, "model_name_1003", "Lighthouse", "model_desc_1003", "Build the Lighthouse piece by piece.", "Photos/Story_1", 1003)])
write("CardBox", cols("lv:i, levelup:i:cards to complete, rewardMin:i, rewardMax:i"),
      [(1, 5, 1, 2), (2, 8, 1, 3), (3, 12, 2, 3), (4, 16, 2, 4), (5, 20, 3, 5)])
write("TreasureBox", cols("id:i, reward:s:type_rate_min_max|type_rate_count|type_count"),
      [(1, "2_20|3_60_100_200|3_40_300"), (2, "6_60_5_10|6_40_20|3_100_100_300"), (3, "2_50|4_1")])

# ---- Player levels and constants --------------------------------------------------
levels = []
for lv in range(1, 46):
    reward = "3_%d|2_%d" % (100 + 20 * lv, 5 + lv // 5)
    if lv % 10 == 0:
        reward += "|6_30"
    levels.append((lv, 50 + 25 * (lv - 1), "%d|%d" % (1 + lv % 3, 2 + lv % 3), reward))
write("Player", cols("lv:i, exp:i:experience to pass the level, setTag:s:ints by |, reward:s:type_count|..."), levels)

CONSTS = [("guide_model_id", 1001), ("model_piece_count_1", 20), ("model_piece_count_2", 28), ("model_piece_count_3", 36),
          ("model_piece_count_4", 44), ("unlock_daily_models_early", 3), ("main_banner_count", 4),
          ("new_player_time_count", 600), ("ad_time_interval", 30), ("guide_model_count", 4), ("model_max_batch", 11),
          ("model_step_weight", 40), ("guide_model_step_weight", 10), ("init_player_theme_1", 1),
          ("init_player_theme_2", 3), ("set_in_box_count_1", 13), ("set_in_box_count_2", 13),
          ("player_lvup_default", 41), ("paid_spin_reward", 7), ("power_first_free", 1), ("day_power_first_free", 0),
          ("init_player_power", 90), ("diamond_exchange_coin", 10), ("diamond_exchange_icon", 5),
          ("diamond_exchange_banner", 5), ("diamond_exchange_background", 5), ("diamond_exchange_drawing", 3),
          ("diamond_exchange_effect", 3), ("diamond_exchange_table", 3), ("diamond_exchange_tray", 3)]
assert len(CONSTS) == 30
write("ConstValues", cols("id:s:key, value:s"), CONSTS)
write("ExchangeEnergy", cols("id:i:purchase count, number:i:diamonds"), [(i, 10 * i) for i in range(1, 6)])

# ---- Tasks, check-in and dialogues ------------------------------------------------
TASK_EVENTS = {1: "Finish {0} parts", 2: "Finish {0} sets", 3: "Watch {0} ads", 4: "Spend {0} energy",
               5: "Log in", 6: "Open {0} card packs", 7: "Spin the wheel {0} times", 8: "Collect {0} likes"}
# TaskDesc rows are keyed by task event type: Login 1, Finish_Part 3, Cost_Power 4, Open_SetBox 6,
# Finish_Set 7, Collect_Like 9.
TASK_DESC_OF_EVENT = {1: 5, 3: 1, 4: 4, 6: 6, 7: 2, 9: 8}
task_desc = []
for eid, en in TASK_EVENTS.items():
    text(language, "task_desc_%d" % eid, en)
for event, eid in TASK_DESC_OF_EVENT.items():
    task_desc.append((event, "task_desc_%d" % eid, TASK_EVENTS[eid]))
write("TaskDesc", cols("id:i:task event type, tid_desc:s:Language key, desc:s"), task_desc)
write("TaskSet", cols("id:i, part:i:finished parts, randomCount:i, addedCount:i"), [(1, 0, 2, 0), (2, 5, 1, 1), (3, 20, 2, 1)])
task_random = []
tid = 1
for group in (1, 2, 3):
    for event in (3, 4, 9, 7):
        task_random.append((tid, group, event, 0, group * (2 if event != 3 else 1), 0, 10 * group, "3_%d|2_%d" % (50 * group, 5 * group)))
        tid += 1
write("TaskRandom", cols("id:i, group:i:task slot, type:i:task event type, conditionFixed:i, conditionValue:i, "
                         "rewardFixed:i, score:i, reward:s:type_count|..."), task_random)
write("WeekTask", cols("id:i, score:i"), [(1, 20), (2, 50), (3, 100)])
write("WeekTaskReward", cols("id:i, scoreType:i, rewardType:i, rewardValue:i"),
      [(1, 20, 3, 200), (2, 50, 2, 20), (3, 100, 7, 2)])
write("DayTaskReward", cols("id:i, rewardType:i, rewardValue:i"), [(1, 3, 100), (2, 2, 10), (3, 7, 1)])
write("SevenDayReward", cols("id:i, name:s, Reward:s:one type_count per day"),
      [(1, "checkin", "3_100|2_10|6_30|3_200|2_20|4_2|7_3")])
# The new player's story: the welcome leads to the start button (guide 1), the build scene's
# intro to the drag (guide 2), the first finished part to the next button (guide 3); the season
# pass's first visit to its point fill (guide 23). Unlocked themes lead to the theme button (guide
# 10); a theme's first visit then leads to a finished set's reward (guide 12), whose story leads to
# the series reward (guide 13); the energy window's story to its refill (guide 17), the spin
# screen's to its spin button (guide 27).
dialogue = []
for did, (line, group, en, guide) in enumerate([(1, 1, "Welcome to Brickyard!", 0),
                                                (3, 1, "Finish every part to complete the set.", 1),
                                                (2, 2, "Drag each brick onto its ghost.", 2),
                                                (4, 3, "A new chapter awaits!", 3),
                                                (16, 16, "Your pass points are waiting. Watch them fill the bar!", 23),
                                                (7, 7, "Welcome to your theme! Finished sets keep a reward for you.", 12),
                                                (8, 8, "Finish every set of the theme to win its series reward!", 13),
                                                (9, 9, "Out of energy? Refill it right here!", 17),
                                                (17, 17, "Spin the wheel to win prizes!", 27),
                                                (6, 6, "Themes unlocked! Have a look at all the sets you can collect.", 10)],
                                               1):
    key = "dialogue_%d" % line
    text(language, key, en)
    dialogue.append((did, key, en, group, "", guide))
write("Dialogue", cols("id:i, tid_text:s:Language key, dialogues:s, group:i, sound:s, guide:i"), dialogue)

# ---- Activities -------------------------------------------------------------------
# Rolling schedules: every timed activity runs from SCHEDULE_ORIGIN to SCHEDULE_YEARS years after the
# day the tables are generated, cut into seasons and stages whose rows follow each other without a
# gap, so a later generation keeps every earlier row and id. The environment's BRICKYARD_SCHEDULE_TODAY
# (YYYY-MM-DD) pins the generation day, so the same day gives the same tables.
SCHEDULE_YEARS = 11
SCHEDULE_ORIGIN = datetime.date(2024, 1, 1)
TODAY = datetime.date.fromisoformat(
    os.environ.get("BRICKYARD_SCHEDULE_TODAY") or datetime.datetime.now(datetime.timezone.utc).date().isoformat())
SCHEDULE_START = SCHEDULE_ORIGIN
SCHEDULE_DAYS = (TODAY.replace(year=TODAY.year + SCHEDULE_YEARS) - SCHEDULE_START).days
SEASON_DAYS, TRIP_DAYS, DAILY_DAYS = 28, 7, 1


def moment(day):
    """The schedule's day number as an ISO 8601 UTC time at 00:00."""
    return (SCHEDULE_START + datetime.timedelta(days=day)).isoformat() + "T00:00:00"


def stages(length):
    """(index, first day) of the stages of `length` days that cover the schedule."""
    count = -(-SCHEDULE_DAYS // length)
    return [(i, i * length) for i in range(count)]


# One season pass per SEASON_DAYS, each its own BattlePassInfo row (season ids from 2) and level rows
# (season * 100 + level); row 1 is the standing pass. Seasons come first, so the pass theme's model
# screen finds the season pass window.
SEASONS = [(2 + i, day) for i, day in stages(SEASON_DAYS)]
write("BattlePassInfo", cols("id:i:season, themeId:i, name:s, castDays:i, token:i, maxLevel:i, expLevel:i, productId:i, "
                             "levelBaseCost:i, coin:s, ui:s:window name, buttonIcon:s, premuimUI:s, adCollectLevel:s:ints by |"),
      [(season, 5, "Season %d" % (season - 1), SEASON_DAYS, 33, 30, 25, 36, 20, "UI_BPCoin", "SeasonBattlePassUI", "Icon_BP",
        "SeasonBattlePassPremuimUI", "5|10|15|20") for season, _ in SEASONS] +
      [(1, 5, "Summer Pass", SEASON_DAYS, 33, 30, 25, 6, 20, "UI_BPCoin", "BattlePassUI", "Icon_BP", "BattlePassPremiumUI",
        "5|10|15|20")])
# Every pass shares one reward ladder: the pass theme's two sets at levels 10 and 20.
bp_levels = []
for group in [1] + [season for season, _ in SEASONS]:
    base = 0 if group == 1 else group * 100
    for lv in range(1, 31):
        low = "3_%d" % (50 + 10 * lv) if lv % 5 else "5_5001" if lv == 10 else "2_%d" % (5 + lv)
        high = "2_%d|3_%d" % (5 + lv // 2, 100 + 20 * lv) if lv != 20 else "5_5002"
        bp_levels.append((base + lv, group, low, high))
write("BattlePassLevel", cols("lv:i:level, group:i:season, rewardLow:s:type_count|..., rewardHigh:s:type_count|..."), bp_levels)
# The wheel turns a different group of eight slots each day; a round has one spin per slot. The wheel's
# set is the first-time reward of slot 8, forced at the fifth spin of a round until it was given.
SPIN_GROUPS = {
    1: ["3_100", "2_10", "6_10", "3_300", "4_1", "2_30", "3_500", "2_50"],
    2: ["3_150", "6_20", "2_15", "7_1", "3_400", "4_2", "2_40", "3_800"],
    3: ["6_15", "3_200", "7_2", "2_20", "3_600", "4_1", "6_30", "2_60"],
}
SPIN_WEIGHTS = [20, 15, 20, 10, 15, 8, 10, 2]
write("SpinInfo", cols("id:i, themeId:i, group:s:SpinReward groups by |, name:s, castDays:i, maxCount:i:spins a round, "
                       "cost:s:by |, freeType:i, freeCount:i, ui:s, buttonIcon:s, rewardIcon:s:by |"),
      [(1, 6, "|".join(str(g) for g in SPIN_GROUPS), "Lucky Wheel", 7, len(SPIN_GROUPS[1]), "10|20|30", 1, 1, "SpinUI",
        "Icon_Spin", "Textures/Spin/Spin_coin|Textures/Spin/Spin_diamond|Textures/Spin/Spin_set")])
spin = []
for group, fixed in SPIN_GROUPS.items():
    for slot, fix in enumerate(fixed, 1):
        first = "2_5" if slot == 1 else "5_6001" if (group, slot) == (1, 8) else ""
        spin.append(((group - 1) * 100 + slot if group > 1 else slot, group, fix, first, 5 if first == "5_6001" else 0,
                     SPIN_WEIGHTS[slot - 1]))
write("SpinReward", cols("id:i:group * 100 + slot (group 1: slot), group:i:wheel, rewardFix:s, rewardFirst:s, "
                         "mustPos:i:0 none, weightShow:f"), spin)
# Weekly puzzles whose last piece gives one of the second chapter's sets in turn.
TRIP_SETS = [2003, 2004, 2001, 1004]
write("ModelTrip", cols("id:i:stage, activityID:i, castDays:i, token:i, type:i, maxCount:i, rewardPos:s:ints by |, "
                        "reward:s:type_count|..., ui:s, icon:s, pic:s"),
      [(1 + i, 1, TRIP_DAYS, 32, 1, 12, "3|6|9|12", "3_200|2_20|4_2|5_%d" % TRIP_SETS[i % len(TRIP_SETS)],
        "ModelTripUI", "Icon_Trip", "Trip/Map_%d" % (1 + i % 2)) for i, _ in stages(TRIP_DAYS)])
# One track a day; the rewards change with the day of the week.
DAILY_REWARDS = ["3_100|2_10|7_1", "3_120|6_10|2_10", "3_100|2_15|4_1", "6_15|3_150|7_1", "3_100|2_10|17_30",
                 "3_200|2_10|4_1", "2_20|3_200|7_2"]
write("DailyActivity", cols("id:i:stage, activityID:i, castDays:i, type:i, maxCount:i, rewardPos:s:ints by |, "
                            "reward:s:type_count|..."),
      [(1 + i, 1, DAILY_DAYS, 1, 10, "2|5|10", DAILY_REWARDS[i % len(DAILY_REWARDS)]) for i, _ in stages(DAILY_DAYS)])
# type 1 season pass 2 spin 3 model trip 4 daily; each entry starts when the one before it ends.
schedule = [(1, season, moment(day), moment(day + SEASON_DAYS), 3) for season, day in SEASONS]
end = moment(SCHEDULE_DAYS)
schedule += [(2, 1, moment(0), end, 5), (3, 1, moment(0), moment(len(stages(TRIP_DAYS)) * TRIP_DAYS), 8),
             (4, 1, moment(0), end, 2)]
write("ActivityTime", cols("id:i, type:i:1 battle pass 2 spin 3 model trip 4 daily, activityID:i, startTime:s:ISO 8601 UTC, "
                           "endTime:s:ISO 8601 UTC, version:i:lowest version code, startPart:i:finished parts"),
      [(i, kind, activity, start, stop, 1, part) for i, (kind, activity, start, stop, part) in enumerate(schedule, 1)])
# Today's free set: rows cycle day by day over the sets a new player does not own yet (a new player
# owns 1002 and 1003).
write("DailyFreeSet", cols("id:i, Reward:s:type_count|..., AdNum:s:ints by |"),
      [(1, "3_100|2_10|5_2002", "1|3|5"), (2, "3_150|6_20|5_1004", "1|2|4"), (3, "2_15|3_200|5_2001", "1|3|5")])

# ---- Shop: ProductId values in productEnumId; row 6 is the battle pass premium ---------
PRODUCTS = [(2, "com.brickyard.gems.199", "钻石 199", 1.99, 15), (5, "com.brickyard.gems.499", "钻石 499", 4.99, 3),
            (6, "com.brickyard.pass.premium", "通行证", 7.99, 14), (10, "com.brickyard.gems.999", "钻石 999", 9.99, 5),
            (20, "com.brickyard.gems.1999", "钻石 1999", 19.99, 6), (21, "com.brickyard.gems.4999", "钻石 4999", 49.99, 7),
            (22, "com.brickyard.gems.9999", "钻石 9999", 99.99, 8), (23, "com.brickyard.pack.newer199", "新手礼包", 1.99, 9),
            (24, "com.brickyard.pack.master499", "大师之路", 4.99, 10), (25, "com.brickyard.pack.newer999", "新手礼包", 9.99, 11),
            (26, "com.brickyard.pack.newer1999", "新手礼包", 19.99, 12), (27, "com.brickyard.pack.master999", "大师之路", 9.99, 13),
            (30, "com.brickyard.pack.daily", "每日礼包", 2.99, 2), (31, "com.brickyard.vip", "会员", 4.99, 4),
            (32, "com.brickyard.noads", "去广告", 2.99, 1), (33, "com.brickyard.pack.noads", "去广告礼包", 5.99, 16),
            (34, "com.brickyard.pack.newyork", "城市礼包", 3.99, 17), (36, "com.brickyard.pass.season", "赛季通行证", 9.99, 18)]
write("PurchaseItem", cols("id:i, productStrEn:s:store product, productStrCn:s, price:f:US dollars, productEnumId:i"), PRODUCTS)
# The local store's catalogue beside the build settings: the same products at the same prices.
CATALOGUE = {"currency": "USD", "symbol": "$",
             "products": [{"productId": p[1], "type": "inapp", "title": p[1].split(".", 2)[2], "description": p[2],
                           "priceMicros": int(round(p[3] * 1000000))} for p in PRODUCTS]}
with open(os.path.join(OUT, "..", "..", "settings", "store.json"), "w", encoding="utf-8", newline="\n") as f:
    f.write(json.dumps(CATALOGUE, ensure_ascii=False, indent=1) + "\n")
# type 1: diamonds for money; type 2: energy for diamonds (priced by the ExchangeEnergy ladder)
write("DiamodStore", cols("id:i, type:i, costItem:s, purchaseItemId:i, rewardStr:s:type_count"),
      [(1, 1, "", 2, "2_100"), (2, 1, "", 5, "2_550"), (3, 1, "", 10, "2_1200"), (4, 1, "", 20, "2_2500"),
       (5, 1, "", 21, "2_6500"), (6, 1, "", 22, "2_14000"), (7, 2, "2_10", 0, "6_90")])
# giftType: 1 three-choose-one, 2 master path, 3 daily, 4 VIP, 5 new player, 6 remove ads; productId -1 is free
write("GiftPack", cols("id:i, rewardStr:s:type_count|..., giftType:i, productId:i:PurchaseItem id, rewardSetStr:s:set ids by _"),
      [(101, "2_100|3_1000|6_60", 1, 23, ""), (102, "2_600|3_5000", 1, 25, ""), (103, "2_1500|3_12000|17_1440", 1, 26, ""),
       (201, "3_500|6_30", 2, -1, "1004_2003_2004"), (202, "2_200|3_2000", 2, 24, ""), (203, "2_30|6_30", 2, -1, ""),
       (204, "2_500|5_1004", 2, 27, ""), (301, "2_120|3_1500|6_60", 3, 30, ""), (401, "2_20|3_200|6_30", 4, 31, ""),
       (501, "2_300|6_120|10_1001", 5, 34, "5001_5002"), (601, "25_1", 6, 32, ""),
       (602, "25_1|2_300|3_3000|4_5|6_60", 6, 33, "")])

# ---- Avatar tables: item 9999 is every player's default ---------------------------
AVATAR = {"PlayerIcon": "Icon", "PlayerBanner": "Banner", "PlayerBackground": "Background", "InGameDrawing": "Drawing",
          "InGameEffect": "Effect", "InGameDesktop": "Desktop", "InGameTray": "Tray"}
avatar_ids = {}
# Items with a looping video (the icon and banner ones are served by content/tools/gen_videos.py).
AVATAR_VIDEOS = {("Effect", 3), ("Icon", 2), ("Banner", 2)}
# The build skins' packages address a template by the last part of its path, so those parts name the kind.
def avatar_template(table, kind, look):
    return "Avatar/%s/%s%s" % (kind, kind, look) if table.startswith("InGame") else "Avatar/%s/%s" % (kind, look)
for table, kind in AVATAR.items():
    rows = [(9999, "%s Default" % kind, avatar_template(table, kind, "Default"), "Textures/Avatar/%s_9999" % kind, "")]
    for i in (1, 2, 3):
        rows.append((1000 + i, "%s %d" % (kind, i), avatar_template(table, kind, 1000 + i),
                     "Textures/Avatar/%s_%d" % (kind, 1000 + i),
                     "%s_%d" % (kind, 1000 + i) if (kind, i) in AVATAR_VIDEOS else ""))
    avatar_ids[table] = [r[0] for r in rows]
    write(table, cols("id:i, name:s, prefab:s:template path, image:s:sprite, video:s:empty for stills"), rows)
# type = 1 profile shop, 2 in-game shop; rewardStr = ItemType_id, costStr = CurrencyType_amount (the kind's coin);
# the sale window is inclusive, in UTC.
AVATAR_ITEM = [(1, 10), (2, 11), (3, 12), (4, 26), (5, 27), (6, 28), (7, 29)]
shop = []
sid = 1
for part, item in AVATAR_ITEM:
    for i in (1, 2):
        shop.append((sid, 1 if part <= 3 else 2, "%d_%d" % (item, 1000 + i), "%d_%d" % (9 + part, 5 * i),
                     "2024-01-01T00:00:00Z", "2099-12-31T23:59:59Z"))
        sid += 1
write("AvatarShop", cols("id:i, type:i:shop, rewardStr:s:ItemType_id, costStr:s:CurrencyType_amount, startTime:s, endTime:s"), shop)
write("SaluteInfo", cols("id:i, salutetext_cn:s, salutetext_en:s, salutetext_jp:s, salutetext_tw:s, salutetext_kr:s, salutetext_de:s"),
      salutes.rows())

# ---- Ads and countries ------------------------------------------------------------
write("MccType", cols("id:i, mcc:i:mobile country code, Des:s, type:i"),
      [(1, 310, "United States", 1), (2, 234, "United Kingdom", 1), (3, 262, "Germany", 1), (4, 440, "Japan", 2),
       (5, 460, "China", 3)])
write("AdRevenue", cols("id:i, Desc:s, state:s, type:i, value:i"),
      [(1, "Top 10 percent", "top10", 1, 10), (2, "Top 20 percent", "top20", 1, 20)])
write("Threshold", cols("id:i, Desc:s, state:s, type:i, value:i"),
      [(1, "Revenue 0.5", "rev050", 1, 50), (2, "Revenue 1.0", "rev100", 1, 100)])
write("InterstitialAD", cols("id:i, mediaSource:s, campaign:s, platform:i, isShow:i, start:i, scene:s, protectDay:s, "
                             "protectLevel:i, adShowSeconds:i, isp_to_native_threshold_x:i, replace_ad_type:s, "
                             "native_to_ispthreshold_y:i, rewarded_to_isp_threshold_z:i, enable_strateg:i"),
      [(1, "0", "0", 1, 1, 2, "1_2", "1_1", 1, 3, 3, "native", 2, 1, 1),
       (2, "organic", "0", 1, 1, 3, "2", "1_3", 2, 5, 3, "native", 2, 1, 1),
       (3, "organic", "summer", 1, 1, 1, "1_2", "1_1", 0, 3, 2, "rewarded", 2, 1, 1)])
write("RewardAD", cols("id:i, mediaSource:s, campaign:s, platform:i, BpScene:s, DailyActivity:s, LevelUpBonus:s, "
                       "SeriesComplete:s, SevenDayReward:s"),
      [(1, "0", "0", 1, "0", "0", "0", "0", "0"), (2, "organic", "0", 1, "0", "1|0|1", "1|0|0", "0|0|1", "1|0|0")])

# ---- Texts ------------------------------------------------------------------------
GENERAL = {
    "net_failed": "Network connection failed. Please try again.",
    "net_failed_tips": "Please check your network connection.",
    "net_launch": "Connecting...",
    "net_update": "A new version is available. Please update.",
    "loading_text": "Loading...",
    "loadingPage_update_2": "Downloading resources...",
    "package_failed_Storage": "Not enough storage space.",
    "time_unit_day": "d",
    "time_unit_hour": "h",
    "time_unit_min": "min",
    "Reward_tips_text": "You got {0} rewards!",
    "Rate_reply": "Thank you for your rating!",
    "BrickLibrary_pop_noSet": "Finish a set to unlock this brick.",
    "ActivityAD_model_tips": "Watch {0} more ads to get this set.",
    "AD_loading_failed_toast": "Ad failed to load ({0}). Please try again later.",
    "Activity_BP_pop_skiptext": "Skip this level?",
    # A unit after a count of days ("3 Days") and, in English, the word before a day number ("Day 1").
    "Activity_Spin_dealline2": " Days",
    "Activity_Spin_dealline3": " Day ",
    "Collection_active_tips1": "Event sets stay in your collection.",
    "Collection_active_tips2": "Finish event sets before the event ends.",
    "Collection_active_title": "Events",
    "Collection_owned": "Owned",
    "Collection_page_chapter": "Chapter {0}",
    "Collection_page_completed": "Completed",
    "Collection_page_end": "More chapters coming soon",
    "Collection_page_locked": "Locked",
    "Collection_page_unlockNum": "Finish {0} more sets to unlock",
    "Collection_page_unlocked": "Unlocked",
    "DailyTask_specialtask_tips1": "Special task",
    "DailyTask_specialtask_tips2": "Complete it for a bonus reward.",
    "DailyTask_specialtask_tips3": "Special task completed!",
    "LevelUP_tips_giveup_choice": "Give up the bonus reward?",
    "MAIL_noreward_toast": "No rewards to claim.",
    "Mail_delete_reward": "Claim the rewards before deleting this mail.",
    "PurchasePage_chest_Rset": "R set",
    "PurchasePage_chest_SRset": "SR set",
    "PurchasePage_chest_SSRset": "SSR set",
    "PurchasePage_chest_URset": "UR set",
    "Purchase_diamond_tips": "Not enough diamonds.",
    "Purchase_energy_FREEbutton": "FREE",
    "Purchase_key_tips": "Not enough keys.",
    "Reward_shortname_chest": "Chest",
    "Reward_type_icon": "Icon",
    "Reward_type_banner": "Banner",
    "Reward_type_backgroud": "Background",
    "Reward_type_drawing": "Instruction book",
    "Reward_type_effect": "Effect",
    "Reward_type_table": "Desk",
    "Reward_type_tray": "Tray",
    "SetPage_wrong_name": "This name is not allowed.",
    "claim_toast": "Claimed!",
    "copy_toast": "Copied!",
    "data_upload_failed_toast": "Upload failed. Please try again.",
    "data_upload_toast": "Your progress has been saved.",
    "delete_acc1_btn": "Delete account",
    "delete_acc2_text2": "All your progress will be lost.\\nThis cannot be undone.",
    "rank_tips_fresh": "The ranking refreshes every hour.",
}
for key, en in GENERAL.items():
    text(language, key, en)
text(language, "save_failed_tips", "Your progress cannot be saved right now. The game keeps it and tries again.")
text(language, "save_lost_tips", "Your saved progress could not be read. What could be recovered has been restored.")

LANG_COLS = cols("TID:s:key, CN:s, ID:s, EN:s, JP:s, TW:s, KR:s, DE:s")


def language_rows(table):
    # A text without a translation repeats the English one (the shipped-table tests refuse it).
    for key, texts in table.items():
        untranslated = [lang for lang in LANGS if lang not in texts]
        if untranslated:
            print("gen_tables: %s has no %s text" % (key, ", ".join(untranslated)))
    return [[key] + [texts.get(lang, texts["EN"]) for lang in LANGS] for key, texts in table.items()]


write("Language", LANG_COLS, language_rows(language))
write("LanguageName", LANG_COLS, language_rows(name_texts))
write("LanguageDesc", LANG_COLS, language_rows(desc_texts))
write("LanguageTheme", LANG_COLS, language_rows(theme_texts))
