// Modal message and input boxes. While one is open nothing else of the game runs.
// Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace plat {

// SiNoObligatorio: Yes and No with no way to close the box without choosing one.
enum class BotonesMensaje : uint8_t { Aceptar, SiNo, SiNoObligatorio };
enum class IconoMensaje : uint8_t { Ninguno, Informacion, Exclamacion, Critico, Pregunta };
enum class RespuestaMensaje : uint8_t { Aceptar, Si, No };

// Every box, once closed, runs Servicios::trasCaja: the box's window had the
// keyboard and the mouse while it was open, so the game reads again what they hold.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A message box; an empty title shows the game's name. It answers from the
    // keyboard as TecladoCaja says: closing it (Esc, the close box) answers Aceptar
    // for an OK box and No for a Yes/No box; a SiNoObligatorio box cannot be closed.
    RespuestaMensaje MsgBox(const std::string& texto, BotonesMensaje botones = BotonesMensaje::Aceptar,
                            IconoMensaje icono = IconoMensaje::Ninguno, const std::string& titulo = "");
    // An input box with a prompt (may hold line breaks) and a default answer.
    // Returns the text typed, or std::nullopt when cancelled (distinct from "").
    std::optional<std::string> InputBox(const std::string& prompt, const std::string& titulo = "",
                                        const std::string& porDefecto = "");

protected:
    // The boxes themselves, shown until answered.
    virtual RespuestaMensaje Mensaje(const std::string& texto, BotonesMensaje botones, IconoMensaje icono,
                                     const std::string& titulo) = 0;
    virtual std::optional<std::string> Entrada(const std::string& prompt, const std::string& titulo,
                                               const std::string& porDefecto) = 0;
};

}  // namespace plat
