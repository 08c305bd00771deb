/*
 * Turns the text of the remote configuration into a typed structure, all or nothing. Parse fills a
 * local value member by member and hands it out once the whole document has been read, so a caller
 * that gets none can keep what it had.
 */
#include "game/content/GameResourceConfig.h"

#include "engine/text/Json.h"

namespace Game {

std::optional<GameResourceConfig> GameResourceConfig::Parse(const std::string& text) {
    engine::Result<engine::Json> parsed = engine::ParseJson(text);
    // Valid JSON of another kind, such as an array or a number, is refused here before any member
    // is looked up.
    if (!parsed || !parsed.Value().is_object()) return std::nullopt;
    const engine::Json& form = parsed.Value();
    GameResourceConfig config;
    try {
        engine::TryGet(form, "StrongUpdate", config.StrongUpdate);
        engine::TryGet(form, "Channel", config.Channel);
        engine::TryGet(form, "GpUrl", config.GpUrl);
        engine::TryGet(form, "MinUpdateVersion", config.MinUpdateVersion);
        engine::TryGet(form, "MaxUpdateVersion", config.MaxUpdateVersion);
        engine::TryGet(form, "MaxChapterId", config.MaxChapterId);
        engine::TryGet(form, "StartPowerPart", config.StartPowerPart);
        // The list itself may be absent and then stays empty, but both names are required in an
        // entry that is present.
        if (const engine::Json* list = engine::FindMember(form, "AssetList"))
            for (const engine::Json& item : engine::AsArray(*list))
                config.AssetList.push_back(
                    {engine::AsString(item.at("ResourceName")), engine::AsString(item.at("ResourceVersion"))});
        if (const engine::Json* users = engine::FindMember(form, "ForbidenUserList"))
            for (const engine::Json& user : engine::AsArray(*users))
                config.ForbidenUserList.push_back(engine::AsString(user));
    } catch (const std::exception&) {
        // One bad member discards the half-filled configuration, including the members read before
        // it.
        return std::nullopt;
    }
    return config;
}

} // namespace Game
