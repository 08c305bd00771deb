/*
 * Gives the table tests a row type, a header that matches it and a short way to look for errors.
 * Column names in CollectFields and in kSampleHeader must agree, because cells reach fields by
 * name.
 */
#pragma once

#include "engine/core/Debug.h"
#include "game/tables/Table.h"

#include <cstdint>
#include <string>

namespace tabletest {

// A row with one column of every kind.
class SampleRow : public Game::TableItem {
public:
    void CollectFields(Game::FieldPairTable& table) override {
        table.addField(this, &SampleRow::id, "id");
        table.addField(this, &SampleRow::name, "name");
        table.addField(this, &SampleRow::rate, "rate");
        table.addField(this, &SampleRow::weight, "weight");
        table.addField(this, &SampleRow::flags, "flags");
    }

    // These defaults differ from what an empty cell gives, so a field left unset can be
    // recognised.
    int id = -1;
    std::string name = "unset";
    float rate = -1.0f;
    double weight = -1.0;
    std::uint32_t flags = 7;
};

inline const std::string kSampleHeader = "id\tname\trate\tweight\tflags\n"
                                         "int\tstring\tfloat\tdouble\tuint\n"
                                         "the id\tthe name\trate\tweight\tflags\n";

inline bool HasError(const engine::Debug::LogCapture& log, const std::string& text) {
    return log.Contains(engine::LogType::Error, text);
}

} // namespace tabletest
