#include "cli/ComprobacionPlano.h"

namespace {

enum class TFinLinea { salto, archivo, demasiadoLarga };

// Reads up to the next LF, at most `Maximo` bytes, never further.
TFinLinea LeerLinea(std::istream& Archivo, std::size_t Maximo, std::string& Linea) {
    Linea.clear();
    std::streambuf& Buffer = *Archivo.rdbuf();
    for (;;) {
        const auto c = Buffer.sbumpc();
        if (c == std::streambuf::traits_type::eof())
            return TFinLinea::archivo;
        if (c == '\n')
            return TFinLinea::salto;
        if (Linea.size() == Maximo)
            return TFinLinea::demasiadoLarga;
        Linea += static_cast<char>(c);
    }
}

std::string Plural(std::size_t n, const std::string& Singular, const std::string& Plural) {
    return std::to_string(n) + " " + (n == 1 ? Singular : Plural);
}

std::vector<std::string> CamposDeLinea(const std::string& Linea, const TLecturaPlano& Lectura,
                                       bool& ComillaAbierta) {
    const char Terminador = Lectura.Terminador.empty() ? '\0' : Lectura.Terminador[0];
    std::vector<std::string> Campos(1);
    ComillaAbierta = false;
    bool Encerrado = false;
    for (std::size_t i = 0; i < Linea.size(); ++i) {
        const char c = Linea[i];
        if (ComillaAbierta) {
            if (c != '"')
                Campos.back() += c;
            else if (i + 1 < Linea.size() && Linea[i + 1] == '"')
                Campos.back() += Linea[++i];
            else
                ComillaAbierta = false;
        } else if (c == Terminador && !Lectura.Terminador.empty()) {
            Campos.emplace_back();
            Encerrado = false;
        } else if (c == '"' && Lectura.IncluirOptionally && Campos.back().empty() && !Encerrado) {
            ComillaAbierta = Encerrado = true;
        } else {
            Campos.back() += c;
        }
    }
    return Campos;
}

} // namespace

std::vector<std::string> ComprobarPlano(std::istream& Archivo,
                                        const std::vector<TColumnaCarga>& Columnas,
                                        const TLecturaPlano& Lectura) {
    std::vector<std::string> Hallazgos;
    std::string Linea;
    for (std::size_t Numero = 1; Numero <= Lectura.Lineas; ++Numero) {
        const TFinLinea Fin = LeerLinea(Archivo, Lectura.LongitudMaxima, Linea);
        const std::string Donde = "línea " + std::to_string(Numero) + ": ";
        if (Fin == TFinLinea::demasiadoLarga) {
            Hallazgos.push_back(Donde + "tiene más de " + std::to_string(Lectura.LongitudMaxima) +
                                " bytes; no se lee más");
            break;
        }
        if (Fin == TFinLinea::archivo && Linea.empty())
            break;
        if (!Linea.empty() && Linea.back() == '\r') {
            Linea.pop_back();
            Hallazgos.push_back(Donde + "termina en CR LF (un archivo de Windows); el cargador "
                                        "tomaría el CR como parte del último campo");
        }
        bool ComillaAbierta = false;
        const std::vector<std::string> Campos = CamposDeLinea(Linea, Lectura, ComillaAbierta);
        if (ComillaAbierta)
            Hallazgos.push_back(Donde + "unas comillas no se cierran");
        if (Campos.size() != Columnas.size())
            Hallazgos.push_back(Donde + Plural(Campos.size(), "campo", "campos") +
                                ", la tabla tiene " +
                                Plural(Columnas.size(), "columna", "columnas"));
        for (std::size_t i = 0; i < Campos.size() && i < Columnas.size(); ++i) {
            const std::size_t Longitud = Columnas[i].Longitud;
            if (Longitud > 0 && Campos[i].size() > Longitud)
                Hallazgos.push_back(Donde + "el campo " + std::to_string(i + 1) + " (" +
                                    Columnas[i].Nombre + ") tiene " +
                                    std::to_string(Campos[i].size()) + " bytes, la columna " +
                                    std::to_string(Longitud));
        }
        if (Fin == TFinLinea::archivo)
            break;
    }
    return Hallazgos;
}
