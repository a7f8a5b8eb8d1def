<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Form1</name>
    <message>
        <source>The battle log %1 cannot be read: %2.</source>
        <translation>Das Schlachtprotokoll %1 kann nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <source>The battle log %1 is damaged; it is shown as far as it could be read.</source>
        <translation>Das Schlachtprotokoll %1 ist beschädigt; es wird gezeigt, soweit es gelesen werden konnte.</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
</context>
<context>
    <name>StandingsWords</name>
    <message>
        <source>Rank</source>
        <translation>Rang</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>Clan</source>
        <translation>Clan</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Schlachten</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>Won</source>
        <translation>Gewonnen</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Vict. worth</source>
        <translation>Sieg-Wert</translation>
    </message>
    <message>
        <source>Battle score</source>
        <translation>Schlacht-Wert</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <translation>War-Belt-Wert</translation>
    </message>
    <message>
        <source>Members</source>
        <translation>Mitglieder</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Victorious</source>
        <translation>Siegreich</translation>
    </message>
    <message>
        <source>Withdrew</source>
        <translation>Zurückgezogen</translation>
    </message>
    <message>
        <source>Routed</source>
        <translation>Geflohen</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Gefangen</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Log</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>Schlacht</translation>
    </message>
    <message>
        <source>Side</source>
        <translation>Seite</translation>
    </message>
    <message>
        <source>%1 log read</source>
        <translation>%1 Protokoll gelesen</translation>
    </message>
    <message>
        <source>%1 logs read</source>
        <translation>%1 Protokolle gelesen</translation>
    </message>
    <message>
        <source>, %1 with warnings</source>
        <translation>, %1 mit Warnungen</translation>
    </message>
    <message>
        <source>, %1 failed</source>
        <translation>, %1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Stopped after %2 of %1 log: %3</source>
        <translation>Angehalten nach %2 von %1 Protokoll: %3</translation>
    </message>
    <message>
        <source>Stopped after %2 of %1 logs: %3</source>
        <translation>Angehalten nach %2 von %1 Protokollen: %3</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1: failed: %2</source>
        <translation>%1: fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%2: read with %1 warning</source>
        <translation>%2: gelesen mit %1 Warnung</translation>
    </message>
    <message>
        <source>%2: read with %1 warnings</source>
        <translation>%2: gelesen mit %1 Warnungen</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>und %1 weitere</translation>
    </message>
    <message>
        <source>%2: %1 alias applied</source>
        <translation>%2: %1 Alias angewandt</translation>
    </message>
    <message>
        <source>%2: %1 aliases applied</source>
        <translation>%2: %1 Aliasse angewandt</translation>
    </message>
</context>
<context>
    <name>skald::startup::OpenSplash</name>
    <message>
        <source>Enter</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Skald</source>
        <translation>Skald</translation>
    </message>
    <message>
        <source>Battle Log Reader</source>
        <translation>Schlachtprotokoll-Leser</translation>
    </message>
    <message>
        <source>made by the Skald team</source>
        <translation>vom Skald-Team</translation>
    </message>
    <message>
        <source>version 0.2: 20-06-2003</source>
        <translation>version 0.2: 20-06-2003</translation>
    </message>
    <message>
        <source>The tool is designed for screens with a resolution of 1024x768 pixels or more.</source>
        <translation>Das Programm ist für Bildschirme mit 1024x768 Pixeln oder mehr gemacht.</translation>
    </message>
    <message>
        <source>Skald is free of charge and free software under the GNU GPL, version 3 or later.</source>
        <translation>Skald ist kostenlos und freie Software unter der GNU GPL, Version 3 oder später.</translation>
    </message>
</context>
<context>
    <name>skald::ui::AboutWindow</name>
    <message>
        <source>About Skald</source>
        <translation>Über Skald</translation>
    </message>
    <message>
        <source>Skald %1</source>
        <translation>Skald %1</translation>
    </message>
    <message>
        <source>Skald reads the battle logs a real-time battle game writes after each multiplayer battle and shows the battle summary, the army table of each player and the War Belt report, which it also puts on the clipboard.</source>
        <translation>Skald liest die Schlachtprotokolle, die ein Echtzeit-Schlachtenspiel nach jeder Mehrspielerschlacht schreibt, und zeigt die Schlachtübersicht, die Heerestabelle jedes Spielers und den War-Belt-Bericht, den es auch in die Zwischenablage legt.</translation>
    </message>
    <message>
        <source>Skald is free software under the GNU General Public License, version 3 or any later version (GPL-3.0-or-later). Its artwork and the battle logs of its demo folder are under the Creative Commons licence CC BY-SA 4.0.</source>
        <translation>Skald ist freie Software unter der GNU General Public License, Version 3 oder jeder späteren Version (GPL-3.0-or-later). Seine Bilder und die Schlachtprotokolle seines Demo-Ordners stehen unter der Creative-Commons-Lizenz CC BY-SA 4.0.</translation>
    </message>
    <message>
        <source>The manual is README.txt in Skald&apos;s folder, %1, beside COPYING.txt, the licence; README-skald-report.txt tells how to run skald-report.exe, and &quot;skald-report.exe --help&quot; lists its options.</source>
        <translation>Das Handbuch ist README.txt in Skalds Ordner, %1, neben COPYING.txt, der Lizenz; README-skald-report.txt erklärt, wie skald-report.exe gestartet wird, und „skald-report.exe --help“ listet seine Optionen auf.</translation>
    </message>
    <message>
        <source>The manual: &quot;man skald&quot; and &quot;man skald-report&quot;; the licence and the changes are in /usr/share/doc/skald.</source>
        <translation>Das Handbuch: „man skald“ und „man skald-report“; die Lizenz und die Änderungen stehen in /usr/share/doc/skald.</translation>
    </message>
</context>
<context>
    <name>skald::ui::ArmyPanel</name>
    <message>
        <source>Its most likely that you missed some or all the unitbitmaps in the right folder!

And if you read a vikingfaction the unitcosts may appear wrongly as well.

Stay tuned, perhaps the next version this has been corrected.</source>
        <translation>Wahrscheinlich fehlen einige oder alle Einheitenbilder im richtigen Ordner!

Und wenn du eine Wikinger-Fraktion liest, können auch die Einheitenkosten falsch erscheinen.

Bleib dran, vielleicht ist das in der nächsten Version behoben.</translation>
    </message>
    <message>
        <source>Unit Name</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Unit size</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Honour</source>
        <translation>Ehre</translation>
    </message>
    <message>
        <source>Armour</source>
        <translation>Rüstung</translation>
    </message>
    <message>
        <source>Weapon</source>
        <translation>Waffe</translation>
    </message>
    <message>
        <source>Kills</source>
        <translation>Getötet</translation>
    </message>
    <message>
        <source>Friendly kills</source>
        <translation>Eigene getötet</translation>
    </message>
    <message>
        <source>Victorious</source>
        <translation>Siegreich</translation>
    </message>
    <message>
        <source>Routed</source>
        <translation>Geflohen</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Gefangen</translation>
    </message>
    <message>
        <source>Dead</source>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Worth</source>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Battle-score</source>
        <translation>Schlacht-Wert</translation>
    </message>
    <message>
        <source>WarBelt-score</source>
        <translation>WarBelt-Wert</translation>
    </message>
    <message>
        <source>Army of the selected player</source>
        <translation>Heer des gewählten Spielers</translation>
    </message>
    <message>
        <source>Army table</source>
        <translation>Heerestabelle</translation>
    </message>
    <message>
        <source>A column per unit of the selected player, with its figures, fates, worth and scores; the totals in the last column</source>
        <translation>Eine Spalte je Einheit des gewählten Spielers mit ihren Zahlen, Schicksalen, ihrem Wert und ihren Ergebnissen; die Summen in der letzten Spalte</translation>
    </message>
    <message>
        <source>Moving mousepointer over picture reveals unitname</source>
        <translation>Mauszeiger über ein Bild zeigt den Namen der Einheit</translation>
    </message>
    <message>
        <source>WarBelt Score= worth of only victorious men / initial costs with original valour</source>
        <translation>WarBelt-Wert= Wert nur der siegreichen Männer / Anfangskosten</translation>
    </message>
    <message>
        <source>Worth is based on victorious and routed soldiers and initial cost of the original valour of the men</source>
        <translation>Der Wert beruht auf siegreichen und geflohenen Soldaten und den Anfangskosten</translation>
    </message>
    <message>
        <source>Battle Score= worth/initial costs</source>
        <translation>Schlacht-Wert= Wert/Anfangskosten</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Summe</translation>
    </message>
</context>
<context>
    <name>skald::ui::ChartView</name>
    <message>
        <source>Copy as picture</source>
        <translation>Als Bild kopieren</translation>
    </message>
    <message>
        <source>Save as PNG...</source>
        <translation>Als PNG speichern...</translation>
    </message>
    <message>
        <source>Save as SVG...</source>
        <translation>Als SVG speichern...</translation>
    </message>
    <message>
        <source>The picture could not be written</source>
        <translation>Das Bild konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The drawing could not be written</source>
        <translation>Die Zeichnung konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>PNG picture (*.png)</source>
        <translation>PNG-Bild (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG-Zeichnung (*.svg)</translation>
    </message>
    <message>
        <source>Save the chart</source>
        <translation>Diagramm speichern</translation>
    </message>
    <message>
        <source>The chart cannot be saved as %1: %2</source>
        <translation>Das Diagramm kann nicht als %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>skald::ui::ChooserPanel</name>
    <message>
        <source>Show immediatly stats</source>
        <translation>Werte gleich zeigen</translation>
    </message>
    <message>
        <source>Drives</source>
        <translation>Laufwerke</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>The open folder, the folders above it and the folders in it; Enter opens one</source>
        <translation>Der offene Ordner, die Ordner darüber und die Ordner darin; Eingabe öffnet einen</translation>
    </message>
    <message>
        <source>Battle logs</source>
        <translation>Schlachtprotokolle</translation>
    </message>
    <message>
        <source>The battle logs of the open folder; a click, Enter or an arrow key reads one</source>
        <translation>Die Schlachtprotokolle des offenen Ordners; ein Klick, Eingabe oder eine Pfeiltaste liest eines</translation>
    </message>
    <message>
        <source>Reads the players and their armies too when a battle log is chosen</source>
        <translation>Liest beim Wählen eines Schlachtprotokolls auch die Spieler und ihre Heere</translation>
    </message>
</context>
<context>
    <name>skald::ui::CopyMenu</name>
    <message>
        <source>Copy as text</source>
        <translation>Als Text kopieren</translation>
    </message>
    <message>
        <source>Copy as BBCode</source>
        <translation>Als BBCode kopieren</translation>
    </message>
    <message>
        <source>Copy as Markdown</source>
        <translation>Als Markdown kopieren</translation>
    </message>
</context>
<context>
    <name>skald::ui::CoreText</name>
    <message>
        <source>Its most likely that you miss a file, named: VIKINGS_UNIT_PROD.txt Please put it in the same folder as this tool!</source>
        <translation>Höchstwahrscheinlich fehlt eine Datei namens VIKINGS_UNIT_PROD.txt. Bitte legen Sie sie in denselben Ordner wie dieses Programm!</translation>
    </message>
    <message>
        <source>the value of %1 does not fit its field; held at %2</source>
        <translation>der Wert von %1 passt nicht in sein Feld; gehalten bei %2</translation>
    </message>
    <message>
        <source>the value of %1 is not a number; 0 is taken</source>
        <translation>der Wert von %1 ist keine Zahl; 0 wird genommen</translation>
    </message>
    <message>
        <source>a soldier column does not fit its field; held at %1</source>
        <translation>eine Soldatenspalte passt nicht in ihr Feld; gehalten bei %1</translation>
    </message>
    <message>
        <source>a player block beyond the %1 player slots is skipped</source>
        <translation>ein Spielerblock über die %1 Spielerplätze hinaus wird übersprungen</translation>
    </message>
    <message>
        <source>the log ends inside a player&apos;s key lines, before &quot;General&apos;s Rank::&quot;</source>
        <translation>das Protokoll endet in den Schlüsselzeilen eines Spielers, vor &quot;General&apos;s Rank::&quot;</translation>
    </message>
    <message>
        <source>the log ends inside a unit&apos;s key lines, before its &quot;Soldier&quot; line</source>
        <translation>das Protokoll endet in den Schlüsselzeilen einer Einheit, vor ihrer &quot;Soldier&quot;-Zeile</translation>
    </message>
    <message>
        <source>a &quot;Unit Type:&quot; block before any &quot;Player Name::&quot; line is skipped</source>
        <translation>ein &quot;Unit Type:&quot;-Block vor jeder &quot;Player Name::&quot;-Zeile wird übersprungen</translation>
    </message>
    <message>
        <source>a unit block beyond the %1 unit slots of a player is skipped</source>
        <translation>ein Einheitenblock über die %1 Einheitenplätze eines Spielers hinaus wird übersprungen</translation>
    </message>
    <message>
        <source>the log ends inside a soldier table, before the empty line that ends it</source>
        <translation>das Protokoll endet in einer Soldatentabelle, vor der Leerzeile, die sie beendet</translation>
    </message>
    <message>
        <source>soldier rows beyond the %1 of a unit are skipped</source>
        <translation>Soldatenzeilen über die %1 einer Einheit hinaus werden übersprungen</translation>
    </message>
    <message>
        <source>the log ends before its &quot;%1&quot; line</source>
        <translation>das Protokoll endet vor seiner &quot;%1&quot;-Zeile</translation>
    </message>
    <message>
        <source>%1 more warnings from here on are not listed</source>
        <translation>%1 weitere Warnungen ab hier werden nicht aufgeführt</translation>
    </message>
    <message>
        <source>No such file or directory</source>
        <translation>Datei oder Verzeichnis nicht gefunden</translation>
    </message>
    <message>
        <source>Permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>It is a folder</source>
        <translation>Es ist ein Ordner</translation>
    </message>
    <message>
        <source>It is not a regular file</source>
        <translation>Es ist keine gewöhnliche Datei</translation>
    </message>
    <message>
        <source>It was replaced while it was opened</source>
        <translation>Es wurde ersetzt, während es geöffnet wurde</translation>
    </message>
    <message>
        <source>A read error occurred</source>
        <translation>Ein Lesefehler ist aufgetreten</translation>
    </message>
    <message>
        <source>It holds more than the limit of %1</source>
        <translation>Es enthält mehr als die Grenze von %1</translation>
    </message>
    <message>
        <source>It is %1 bytes, over the limit of %2</source>
        <translation>Es ist %1 Bytes groß, über der Grenze von %2</translation>
    </message>
    <message>
        <source>There is not enough memory to read it</source>
        <translation>Es ist nicht genug Speicher da, um es zu lesen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be opened: %2. Skald starts without it.</source>
        <translation>„%1“ kann nicht geöffnet werden: %2. Skald startet ohne.</translation>
    </message>
</context>
<context>
    <name>skald::ui::Covers</name>
    <message>
        <source>Cover of the battle logs</source>
        <translation>Deckbild der Schlachtprotokolle</translation>
    </message>
    <message>
        <source>Cover of the players</source>
        <translation>Deckbild der Spieler</translation>
    </message>
    <message>
        <source>Cover of the War Belt report</source>
        <translation>Deckbild des War-Belt-Berichts</translation>
    </message>
    <message>
        <source>Move the mouse over it to uncover the panel beneath</source>
        <translation>Die Maus darüber bewegen, um das Feld darunter aufzudecken</translation>
    </message>
</context>
<context>
    <name>skald::ui::DriveList</name>
    <message>
        <source>The drive %1 is not ready.</source>
        <translation>Das Laufwerk %1 ist nicht bereit.</translation>
    </message>
</context>
<context>
    <name>skald::ui::FatesChartWindow</name>
    <message>
        <source>Soldiers</source>
        <translation>Soldaten</translation>
    </message>
    <message>
        <source>Fates of the army of %1</source>
        <translation>Schicksale des Heeres von %1</translation>
    </message>
    <message>
        <source>Fates of the army of %1 in %2</source>
        <translation>Schicksale des Heeres von %1 in %2</translation>
    </message>
    <message>
        <source>Fates of %1</source>
        <translation>Schicksale von %1</translation>
    </message>
    <message>
        <source>%1, %2: %3 of %4 soldiers</source>
        <translation>%1, %2: %3 von %4 Soldaten</translation>
    </message>
</context>
<context>
    <name>skald::ui::FolderList</name>
    <message>
        <source>Show Hidden Folders</source>
        <translation>Versteckte Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>skald::ui::Form1</name>
    <message>
        <source>Skald 0.3 (22-06-2003) - battle log reader - sponsored by the War Belt League, www.warbelt-league.example</source>
        <translation>Skald 0.3 (22-06-2003) - Schlachtprotokoll-Leser - gesponsert von der War Belt League, www.warbelt-league.example</translation>
    </message>
    <message>
        <source>Skald</source>
        <translation>Skald</translation>
    </message>
    <message>
        <source>Battle log reader</source>
        <translation>Schlachtprotokoll-Leser</translation>
    </message>
    <message>
        <source>Border of the army table</source>
        <translation>Rahmen der Heerestabelle</translation>
    </message>
    <message>
        <source>Skald logo</source>
        <translation>Skald-Logo</translation>
    </message>
    <message>
        <source>Standings of this folder...</source>
        <translation>Rangliste dieses Ordners...</translation>
    </message>
    <message>
        <source>Fates chart...</source>
        <translation>Schicksalsdiagramm...</translation>
    </message>
    <message>
        <source>Open a battle log...</source>
        <translation>Schlachtprotokoll öffnen...</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>About Skald...</source>
        <translation>Über Skald...</translation>
    </message>
    <message>
        <source>Open a battle log</source>
        <translation>Schlachtprotokoll öffnen</translation>
    </message>
    <message>
        <source>Battle logs (internet*.log)</source>
        <translation>Schlachtprotokolle (internet*.log)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>The folder %1 cannot be opened.</source>
        <translation>Der Ordner %1 kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Larger</source>
        <translation>Größer</translation>
    </message>
    <message>
        <source>Smaller</source>
        <translation>Kleiner</translation>
    </message>
    <message>
        <source>Size that fits the screen</source>
        <translation>Größe, die zum Bildschirm passt</translation>
    </message>
</context>
<context>
    <name>skald::ui::MessageSplash</name>
    <message>
        <source>www.warbelt-league.example, the place for your online experience.</source>
        <translation>www.warbelt-league.example, der Ort für dein Online-Erlebnis.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>skald::ui::OpenNewBattles</name>
    <message>
        <source>Winners: not given</source>
        <translation>Sieger: nicht angegeben</translation>
    </message>
    <message>
        <source>Winners: %1</source>
        <translation>Sieger: %1</translation>
    </message>
    <message>
        <source>Winners: %1 (%2)</source>
        <translation>Sieger: %1 (%2)</translation>
    </message>
    <message>
        <source>Open new battles as they arrive</source>
        <translation>Neue Schlachten öffnen, sobald sie kommen</translation>
    </message>
    <message>
        <source>New battles cannot be followed in %1: %2</source>
        <translation>Neue Schlachten in %1 können nicht verfolgt werden: %2</translation>
    </message>
    <message>
        <source>Skald could not read %1</source>
        <translation>Skald konnte %1 nicht lesen</translation>
    </message>
    <message>
        <source>Battle of %1: War Belt report copied</source>
        <translation>Schlacht: %1 – War-Belt-Bericht kopiert</translation>
    </message>
    <message>
        <source>Battle of %1</source>
        <translation>Schlacht: %1</translation>
    </message>
    <message>
        <source>Skald has warnings about this log: click it to see them.</source>
        <translation>Skald hat Warnungen zu diesem Protokoll: zum Ansehen anklicken.</translation>
    </message>
    <message>
        <source>New battles are no longer opened: the folder %1 cannot be read (%2).</source>
        <translation>Neue Schlachten werden nicht mehr geöffnet: der Ordner %1 kann nicht gelesen werden (%2).</translation>
    </message>
    <message>
        <source>Skald stopped opening new battles</source>
        <translation>Skald öffnet keine neuen Schlachten mehr</translation>
    </message>
    <message>
        <source>Opening new battles as they arrive</source>
        <translation>Neue Schlachten werden geöffnet, sobald sie kommen</translation>
    </message>
</context>
<context>
    <name>skald::ui::PlayerBattlesWindow</name>
    <message>
        <source>Battles of %1</source>
        <translation>Schlachten von %1</translation>
    </message>
    <message>
        <source>Battles</source>
        <translation>Schlachten</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Scores chart</source>
        <translation>Ergebnisdiagramm</translation>
    </message>
    <message>
        <source>Battles of the clan %1</source>
        <translation>Schlachten des Clans %1</translation>
    </message>
    <message>
        <source>the clan %1</source>
        <translation>Clan %1</translation>
    </message>
    <message>
        <source>Battles: %1    Won: %2    Mean War Belt score: %3    Mean Battle score: %4</source>
        <translation>Schlachten: %1    Gewonnen: %2    Mittlere War-Belt-Wertung: %3    Mittlere Schlachtwertung: %4</translation>
    </message>
    <message>
        <source>    Rating: %1</source>
        <translation>    Wertungszahl: %1</translation>
    </message>
    <message>
        <source>Units</source>
        <comment>brief heading</comment>
        <translation>Einh.</translation>
    </message>
    <message>
        <source>Sold.</source>
        <comment>brief heading: Soldiers</comment>
        <translation>Sold.</translation>
    </message>
    <message>
        <source>Vict.</source>
        <comment>brief heading: Victorious</comment>
        <translation>Siegr.</translation>
    </message>
    <message>
        <source>Withdr.</source>
        <comment>brief heading: Withdrew</comment>
        <translation>Zurückg.</translation>
    </message>
    <message>
        <source>Routed</source>
        <comment>brief heading</comment>
        <translation>Gefl.</translation>
    </message>
    <message>
        <source>Capt.</source>
        <comment>brief heading: Captured</comment>
        <translation>Gef.</translation>
    </message>
    <message>
        <source>Dead</source>
        <comment>brief heading</comment>
        <translation>Tot</translation>
    </message>
    <message>
        <source>Worth</source>
        <comment>brief heading</comment>
        <translation>Wert</translation>
    </message>
    <message>
        <source>Vict. worth</source>
        <comment>brief heading: Victorious worth</comment>
        <translation>Sieg-Wert</translation>
    </message>
    <message>
        <source>Battle score</source>
        <comment>brief heading</comment>
        <translation>Schlacht-Wert</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <comment>brief heading</comment>
        <translation>War-Belt-Wert</translation>
    </message>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <source>no</source>
        <translation>nein</translation>
    </message>
</context>
<context>
    <name>skald::ui::PlayerSelector</name>
    <message>
        <source>Shows this player&apos;s army in the army table</source>
        <translation>Zeigt das Heer dieses Spielers in der Heerestabelle</translation>
    </message>
    <message>
        <source>PlayerName</source>
        <translation>Spielername</translation>
    </message>
    <message>
        <source>Empty player slot %1</source>
        <translation>Leerer Spielerplatz %1</translation>
    </message>
</context>
<context>
    <name>skald::ui::PublishFolderDialog</name>
    <message>
        <source>Publish as web pages into</source>
        <translation>Als Webseiten veröffentlichen in</translation>
    </message>
    <message>
        <source>Publish here</source>
        <translation>Hier veröffentlichen</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
</context>
<context>
    <name>skald::ui::ScoreChart</name>
    <message>
        <source>War Belt score</source>
        <translation>War-Belt-Wert</translation>
    </message>
    <message>
        <source>Battle score</source>
        <translation>Schlacht-Wert</translation>
    </message>
    <message>
        <source>Scores of %1, battle by battle</source>
        <translation>Ergebnisse von %1, Schlacht für Schlacht</translation>
    </message>
    <message>
        <source>Scores of %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>Battle date</source>
        <translation>Datum der Schlacht</translation>
    </message>
    <message>
        <source>Score</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>%1
%2
%3: %4 %</source>
        <translation>%1
%2
%3: %4 %</translation>
    </message>
    <message>
        <source>Rating</source>
        <translation>Wertung</translation>
    </message>
    <message>
        <source>%1
%2
%3: %4</source>
        <translation>%1
%2
%3: %4</translation>
    </message>
</context>
<context>
    <name>skald::ui::SitePublishRow</name>
    <message>
        <source>1 log</source>
        <translation>1 Protokoll</translation>
    </message>
    <message>
        <source>%1 logs</source>
        <translation>%1 Protokolle</translation>
    </message>
    <message>
        <source>Publish as web pages...</source>
        <translation>Als Webseiten veröffentlichen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Writes the battle archive of this folder as web pages: the standings of the players and clans, a page per battle, player and clan</source>
        <translation>Schreibt das Schlachtarchiv dieses Ordners als Webseiten: die Rangliste der Spieler und Clans, eine Seite je Schlacht, Spieler und Clan</translation>
    </message>
    <message>
        <source>%v of %m logs published</source>
        <translation>%v von %m Protokollen veröffentlicht</translation>
    </message>
    <message>
        <source>The web pages could not be written into %1: %2</source>
        <translation>Die Webseiten konnten nicht in %1 geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Stopped: the web pages of %1 are in %2</source>
        <translation>Abgebrochen: die Webseiten von %1 liegen in %2</translation>
    </message>
    <message>
        <source>The web pages of %1 are in %2</source>
        <translation>Die Webseiten von %1 liegen in %2</translation>
    </message>
    <message>
        <source>Open in browser</source>
        <translation>Im Browser öffnen</translation>
    </message>
    <message>
        <source>Show folder</source>
        <translation>Ordner zeigen</translation>
    </message>
</context>
<context>
    <name>skald::ui::StandingsModel</name>
    <message>
        <source>Skill (mu) %1, uncertainty (sigma) %2: shown as mu - 3 sigma</source>
        <translation>Können (mu) %1, Unsicherheit (sigma) %2: gezeigt als mu - 3 sigma</translation>
    </message>
</context>
<context>
    <name>skald::ui::StandingsWindow</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%v of %m logs</source>
        <translation>%v von %m Protokollen</translation>
    </message>
    <message>
        <source>Standings - %1</source>
        <translation>Rangliste - %1</translation>
    </message>
    <message>
        <source>Standings of the battle logs in %1</source>
        <translation>Rangliste der Schlachtprotokolle in %1</translation>
    </message>
    <message>
        <source>Reading the logs...</source>
        <translation>Protokolle werden gelesen...</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Clans</source>
        <translation>Clans</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Logs that warned or failed:</source>
        <translation>Protokolle mit Warnungen oder Fehlern:</translation>
    </message>
    <message>
        <source>Filter by name or clan</source>
        <translation>Nach Name oder Clan filtern</translation>
    </message>
    <message>
        <source>Choose two players (Ctrl+click) to compare their record</source>
        <translation>Zwei Spieler wählen (Strg+Klick), um ihre Bilanz zu vergleichen</translation>
    </message>
    <message>
        <source>The folder cannot be listed: %1</source>
        <translation>Der Ordner kann nicht aufgelistet werden: %1</translation>
    </message>
</context>
<context>
    <name>skald::ui::SummaryPanel</name>
    <message>
        <source>Defenders!</source>
        <translation>Verteidiger!</translation>
    </message>
    <message>
        <source>Attackers!</source>
        <translation>Angreifer!</translation>
    </message>
    <message>
        <source>Battle summary</source>
        <translation>Schlachtübersicht</translation>
    </message>
    <message>
        <source>Battle settings</source>
        <translation>Schlachteinstellungen</translation>
    </message>
    <message>
        <source>Game Name</source>
        <translation>Spielname</translation>
    </message>
    <message>
        <source>Map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Season</source>
        <translation>Jahreszeit</translation>
    </message>
    <message>
        <source>Winners</source>
        <translation>Sieger</translation>
    </message>
    <message>
        <source>How battle is ended!</source>
        <translation>Wie die Schlacht endete!</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Gastgeber</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Game Time</source>
        <translation>Spielzeit</translation>
    </message>
    <message>
        <source>Time Limit</source>
        <translation>Zeitlimit</translation>
    </message>
    <message>
        <source>Att. Florins</source>
        <translation>Angr. Florin</translation>
    </message>
    <message>
        <source>Def. Florins</source>
        <translation>Vert. Florin</translation>
    </message>
    <message>
        <source>Unit Size</source>
        <translation>Einheitgröße</translation>
    </message>
    <message>
        <source>Fatique</source>
        <translation>Ermüdung</translation>
    </message>
    <message>
        <source>Morale</source>
        <translation>Moral</translation>
    </message>
    <message>
        <source>Limit Ammo</source>
        <translation>Munition begr.</translation>
    </message>
    <message>
        <source>Cam. Restric.</source>
        <translation>Kamera begr.</translation>
    </message>
    <message>
        <source>Koku available</source>
        <translation>Verfügbare Koku</translation>
    </message>
</context>
<context>
    <name>skald::ui::VersusWindow</name>
    <message>
        <source>Attacker</source>
        <translation>Angreifer</translation>
    </message>
    <message>
        <source>Defender</source>
        <translation>Verteidiger</translation>
    </message>
    <message>
        <source>both</source>
        <translation>beide</translation>
    </message>
    <message>
        <source>neither</source>
        <translation>keiner</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>Battles against each other: %1; won by the side of %2: %3, by the side of %4: %5</source>
        <translation>Schlachten gegeneinander: %1; gewonnen von der Seite von %2: %3, von der Seite von %4: %5</translation>
    </message>
    <message>
        <source>Battles side by side: %1; won: %2</source>
        <translation>Schlachten Seite an Seite: %1; gewonnen: %2</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>Battle</source>
        <translation>Schlacht</translation>
    </message>
    <message>
        <source>Won by</source>
        <translation>Gewonnen von</translation>
    </message>
    <message>
        <source>Score of %1</source>
        <translation>Wert von %1</translation>
    </message>
    <message>
        <source>War Belt scores of %1 and %2, battle by battle</source>
        <translation>War-Belt-Werte von %1 und %2, Schlacht für Schlacht</translation>
    </message>
    <message>
        <source>Battle date</source>
        <translation>Datum der Schlacht</translation>
    </message>
    <message>
        <source>War Belt score</source>
        <translation>War-Belt-Wert</translation>
    </message>
</context>
<context>
    <name>skald::ui::WarBeltList</name>
    <message>
        <source>War Belt report</source>
        <translation>War-Belt-Bericht</translation>
    </message>
    <message>
        <source>Each player&apos;s and each side&apos;s costs, the value of the victorious men and the War Belt score; also on the clipboard</source>
        <translation>Kosten jedes Spielers und jeder Seite, der Wert der siegreichen Männer und der War-Belt-Wert; auch in der Zwischenablage</translation>
    </message>
</context>
</TS>
