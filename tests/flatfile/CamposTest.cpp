#include "flatfile/Campos.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Leido {
    std::size_t longitud;
    bool entrecomillado;
    std::string valor; // an enclosed one as read
};

// The record's fields, read from a buffer holding it and `relleno` bytes more, all of them
// terminators and quotes that are not the record's.
std::vector<Leido> Partir(const std::string& registro, std::size_t relleno, bool& abierta) {
    const std::unique_ptr<char[]> bytes(new char[registro.size() + relleno]);
    std::memcpy(bytes.get(), registro.data(), registro.size());
    for (std::size_t i = 0; i < relleno; ++i)
        bytes[registro.size() + i] = i % 2 ? ';' : '"';
    std::vector<Leido> campos;
    std::string valor;
    TClasesBytes clases;
    clases.Clasificar(bytes.get(), registro.size(), relleno, ';');
    PartirCampos(
        bytes.get(), registro.size(), clases, TPartidoCampos{}, valor, abierta,
        [](std::size_t) { return true; },
        [&](const TCampoPlano& c) {
            campos.push_back({c.Longitud, c.Entrecomillado,
                              c.Entrecomillado ? std::string(c.Valor, c.Final) : std::string()});
        });
    return campos;
}

} // namespace

// Oracle Database Utilities, "Fields Using OPTIONALLY ENCLOSED BY with TERMINATED BY", with the
// terminators and quotes of a record at every place around the 16 and 64 bytes the record is
// looked at in, and with nothing or more bytes readable past its end.
TEST(PartirCampos, FieldsWhereverTheirTerminatorsAndQuotesStand) {
    for (std::size_t relleno : {0, 64}) {
        for (std::size_t largo = 0; largo <= 140; ++largo) {
            SCOPED_TRACE(std::to_string(relleno) + " " + std::to_string(largo));
            bool abierta = true;
            // A field of `largo` bytes, an enclosed one with a terminator and a doubled quote
            // in it, blanks after it, and a last one.
            const std::string enclosed = "\"a;" + std::string(largo % 70, 'q') + "\"\"c\"  ";
            std::vector<Leido> campos =
                Partir(std::string(largo, 'x') + ";" + enclosed + ";y", relleno, abierta);
            EXPECT_FALSE(abierta);
            ASSERT_EQ(campos.size(), 3u);
            EXPECT_EQ(campos[0].longitud, largo);
            EXPECT_FALSE(campos[0].entrecomillado);
            EXPECT_EQ(campos[1].valor, "a;" + std::string(largo % 70, 'q') + "\"c");
            EXPECT_EQ(campos[1].longitud, largo % 70 + 4);
            EXPECT_EQ(campos[2].longitud, 1u);

            // Only terminators: as many fields as terminators and one more, all empty.
            campos = Partir(std::string(largo, ';'), relleno, abierta);
            ASSERT_EQ(campos.size(), largo + 1);
            for (const Leido& c : campos)
                EXPECT_EQ(c.longitud, 0u);

            // An enclosure left open runs to the record's end, whatever follows it.
            campos =
                Partir(std::string(largo, 'x') + ";\"" + std::string(largo, ';'), relleno, abierta);
            EXPECT_TRUE(abierta);
            ASSERT_EQ(campos.size(), 2u);
            EXPECT_EQ(campos[1].valor, std::string(largo, ';'));
        }
    }
}
