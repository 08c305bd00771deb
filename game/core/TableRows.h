#pragma once

#include <string>

namespace Game {

// The language table a text is looked up in.
enum class TextTable {
    Text,
    Name,
    Desc,
    Theme
};

// A language table cell as read by key and column.
struct TextCell {
    enum class Kind {
        Missing,
        Text,
        NotText
    };
    Kind kind = Kind::Missing;
    std::string text;
};

// The table rows the ground floor reads: language texts and sound clips; the table manager
// implements it and is the source while it lives.
class TableRows {
public:
    // The live source, or null.
    static TableRows* Get() { return current_; }

    TableRows(const TableRows&) = delete;
    TableRows& operator=(const TableRows&) = delete;

    // The cell of `key`'s row in `column` of that language table.
    virtual TextCell Text(TextTable table, const std::string& key, const std::string& column) = 0;
    // The clip name of the sound row, or null when there is no such row.
    virtual const std::string* SoundClip(int soundId) = 0;

protected:
    TableRows() { current_ = this; }
    virtual ~TableRows() {
        if (current_ == this) current_ = nullptr;
    }

private:
    static inline TableRows* current_ = nullptr;
};

} // namespace Game
