<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>StoryTr</name>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>nach „%1“ darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>the board is never opened</source>
        <translation>die Tafel wird nie geöffnet</translation>
    </message>
    <message>
        <source>the drill is never played</source>
        <translation>die Übung wird nie gestartet</translation>
    </message>
    <message>
        <source>a saved board starts with &quot;nosettings&quot;</source>
        <translation>eine gespeicherte Tafel beginnt mit „nosettings“</translation>
    </message>
    <message>
        <source>nosettings is given twice</source>
        <translation>nosettings ist doppelt angegeben</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the board is opened</source>
        <translation>„%1“ gehört nicht vor das Öffnen der Tafel</translation>
    </message>
    <message>
        <source>&quot;%1&quot; does not belong before the drill&apos;s play</source>
        <translation>„%1“ gehört nicht vor den Start der Übung</translation>
    </message>
    <message>
        <source>the story is longer than a day</source>
        <translation>der Verlauf ist länger als ein Tag</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a command of a saved board</source>
        <translation>„%1“ ist kein Befehl einer gespeicherten Tafel</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>die Datei bricht vorzeitig ab (ihre letzte Zeile „%1“ fehlt)</translation>
    </message>
</context>
<context>
    <name>kel::AboutDialog</name>
    <message>
        <source>About Kelvaro</source>
        <translation>Über Kelvaro</translation>
    </message>
    <message>
        <source>&lt;b&gt;Kelvaro %1&lt;/b&gt;</source>
        <translation>&lt;b&gt;Kelvaro %1&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Training drills and tactics boards for soccer coaches.</source>
        <translation>Trainingsübungen und Taktiktafeln für Fußballtrainer.</translation>
    </message>
    <message>
        <source>Settings file</source>
        <translation>Einstellungsdatei</translation>
    </message>
    <message>
        <source>Recent boards</source>
        <translation>Zuletzt geöffnete Tafeln</translation>
    </message>
    <message>
        <source>Settings file:</source>
        <translation>Einstellungsdatei:</translation>
    </message>
    <message>
        <source>Recent boards:</source>
        <translation>Zuletzt geöffnete Tafeln:</translation>
    </message>
</context>
<context>
    <name>kel::BoardCommands</name>
    <message>
        <source>The board&apos;s own key (see its row above)</source>
        <translation>Die eigene Taste der Tafel (siehe ihre Zeile oben)</translation>
    </message>
    <message>
        <source>Timeline (playing)</source>
        <translation>Zeitleiste (Wiedergabe)</translation>
    </message>
    <message>
        <source>Click or drag along the bar under the board to go to any moment; the buttons beside it go to the start, pause, go to the end and change the speed, mark in and out a stretch and switch the loop: one drill (between two Enter ticks), the whole story or the marked stretch</source>
        <translation>Klicken oder ziehen Sie auf der Leiste unter der Tafel, um zu jedem Moment zu springen; die Schaltflächen daneben springen zum Anfang, halten an, springen zum Ende und ändern das Tempo, setzen Anfang und Ende eines Abschnitts und schalten die Schleife um: eine Übung (zwischen zwei Eingabe-Marken), der ganze Verlauf oder der markierte Abschnitt</translation>
    </message>
    <message>
        <source>Playing, paused</source>
        <translation>Wiedergabe, angehalten</translation>
    </message>
    <message>
        <source>P, then draw with the left button: a pen over the frozen moment, not in the story; it starts as you last set the pen on this board (purple freehand on a new one), shown in its chip (F5 colour, F6 kind, Backspace takes back, S saves a picture with it); the strokes go when playing goes on. Other keys and clicks do nothing while playing</source>
        <translation>P, dann mit der linken Maustaste zeichnen: ein Stift über dem angehaltenen Moment, nicht im Verlauf; er beginnt so, wie Sie den Stift auf dieser Tafel zuletzt eingestellt haben (auf einer neuen Tafel violett freihand), und wird in seiner Anzeige gezeigt (F5 Farbe, F6 Art, Rücktaste nimmt zurück, S speichert ein Bild damit); die Striche verschwinden, wenn die Wiedergabe weiterläuft. Andere Tasten und Klicks bewirken während der Wiedergabe nichts</translation>
    </message>
    <message>
        <source>Live: play the board&apos;s story again from its start. Playing: carry on live from this very moment (paused if paused; the whole story is kept in recent boards, a saved board only watched in its own file)</source>
        <translation>Live: den Verlauf der Tafel noch einmal von Anfang an abspielen. Wiedergabe: ab genau diesem Moment live weitermachen (angehalten, wenn angehalten; der ganze Verlauf bleibt in den zuletzt geöffneten Tafeln, eine gespeicherte Tafel, die Sie nur angesehen haben, nur in ihrer eigenen Datei)</translation>
    </message>
    <message>
        <source>While playing: slower / faster (¼×, ½×, 1×, 2×, 4×)</source>
        <translation>Während der Wiedergabe: langsamer / schneller (¼×, ½×, 1×, 2×, 4×)</translation>
    </message>
    <message>
        <source>While playing: to the start / to the end</source>
        <translation>Während der Wiedergabe: zum Anfang / zum Ende</translation>
    </message>
    <message>
        <source>Pen</source>
        <translation>Stift</translation>
    </message>
    <message>
        <source>Next pen colour</source>
        <translation>Nächste Stiftfarbe</translation>
    </message>
    <message>
        <source>Next stroke kind</source>
        <translation>Nächste Strichart</translation>
    </message>
    <message>
        <source>Take back the last stroke</source>
        <translation>Letzten Strich zurücknehmen</translation>
    </message>
    <message>
        <source>Clear the drawing</source>
        <translation>Zeichnung löschen</translation>
    </message>
    <message>
        <source>Save a picture</source>
        <translation>Bild speichern</translation>
    </message>
    <message>
        <source>Show toolbar</source>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Ctrl+T</source>
        <translation>Strg+T</translation>
    </message>
    <message>
        <source>Show or hide the toolbar above the board (right-click the toolbar for the same); kept for the next time</source>
        <translation>Die Werkzeugleiste über der Tafel ein- oder ausblenden (ein Rechtsklick auf die Werkzeugleiste tut dasselbe); bleibt fürs nächste Mal so</translation>
    </message>
    <message>
        <source>Make a video</source>
        <translation>Video erstellen</translation>
    </message>
    <message>
        <source>Make a video (MP4 or animated GIF) of what happened on the board; while playing, of the whole story, from the last Enter, or of the stretch marked on the timeline</source>
        <translation>Ein Video (MP4 oder animiertes GIF) von dem erstellen, was auf der Tafel geschah; während der Wiedergabe vom ganzen Verlauf, ab dem letzten Druck auf Eingabe oder vom auf der Zeitleiste markierten Abschnitt</translation>
    </message>
    <message>
        <source>Full screen</source>
        <translation>Vollbild</translation>
    </message>
    <message>
        <source>Full screen on and off</source>
        <translation>Vollbild ein und aus</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>This list of keys (any key or click closes it)</source>
        <translation>Diese Liste der Tasten (jede Taste oder jeder Klick schließt sie)</translation>
    </message>
    <message>
        <source>Save the board</source>
        <translation>Tafel speichern</translation>
    </message>
    <message>
        <source>Save the board: everything done on it since it opened, to a .kelvaro file</source>
        <translation>Tafel speichern: alles, was seit dem Öffnen auf ihr geschah, in eine .kelvaro-Datei</translation>
    </message>
    <message>
        <source>Jump to the end</source>
        <translation>Zum Ende springen</translation>
    </message>
    <message>
        <source>While a saved board plays: jump to its end</source>
        <translation>Während eine gespeicherte Tafel abläuft: zu ihrem Ende springen</translation>
    </message>
    <message>
        <source>Pause / go on</source>
        <translation>Anhalten / weiter</translation>
    </message>
    <message>
        <source>Pause / go on: the board&apos;s clock stands still (live or playing); select, drag, the pen and the size keys still work, a kick or run starts when it goes on</source>
        <translation>Anhalten / weiter: die Uhr der Tafel steht still (live oder bei der Wiedergabe); Auswählen, Ziehen, der Stift und die Größentasten funktionieren weiter, ein Schuss oder Lauf beginnt, wenn es weitergeht</translation>
    </message>
    <message>
        <source>Play again</source>
        <translation>Noch einmal abspielen</translation>
    </message>
    <message>
        <source>Carry on live</source>
        <translation>Live weitermachen</translation>
    </message>
    <message>
        <source>Slower</source>
        <translation>Langsamer</translation>
    </message>
    <message>
        <source>Faster</source>
        <translation>Schneller</translation>
    </message>
    <message>
        <source>To the start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <source>Home / End</source>
        <translation>Pos1 / Ende</translation>
    </message>
    <message>
        <source>To the end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <source>Mark in</source>
        <translation>Anfang setzen</translation>
    </message>
    <message>
        <source>Mark out</source>
        <translation>Ende setzen</translation>
    </message>
    <message>
        <source>Loop</source>
        <translation>Schleife</translation>
    </message>
    <message>
        <source>Save a picture with the pen</source>
        <translation>Bild mit Stift speichern</translation>
    </message>
    <message>
        <source>Ghosts</source>
        <translation>Geister</translation>
    </message>
    <message>
        <source>Ctrl+G</source>
        <translation>Strg+G</translation>
    </message>
    <message>
        <source>Ghosts on and off: with them on, F9 on a playing board carries on live with what really happened going on beside it, see-through, from that moment (marked on the timeline) to its end; F2 keeps both</source>
        <translation>Geister ein und aus: sind sie an, macht F9 bei der Wiedergabe live weiter, während daneben durchscheinend abläuft, was wirklich geschah, von diesem Moment (auf der Zeitleiste markiert) bis zum Ende; F2 speichert beides</translation>
    </message>
</context>
<context>
    <name>kel::BoardKinds</name>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Training  DribbleShoot</source>
        <translation>Training  DribbleShoot</translation>
    </message>
    <message>
        <source>DribbleShoot</source>
        <translation>DribbleShoot</translation>
    </message>
    <message>
        <source>Dribbling and finishing: two attackers, a slalom of five cones and a keeper in front of the goal. Touch a cone and the keeper rushes out; a ground shot the keeper reaches is &quot;No Good!!&quot;, a goal shows &quot;GOAL!!&quot;.</source>
        <translation>Dribbling und Abschluss: zwei Angreifer, ein Slalom durch fünf Hütchen und ein Torwart vor dem Tor. Wird ein Hütchen berührt, kommt der Torwart heraus; ein flacher Schuss, den der Torwart erreicht, ist „No Good!!“, ein Tor zeigt „GOAL!!“.</translation>
    </message>
    <message>
        <source>Training  3 : 1</source>
        <translation>Training  3 : 1</translation>
    </message>
    <message>
        <source>3 : 1</source>
        <translation>3 : 1</translation>
    </message>
    <message>
        <source>Keeping the ball: three attackers pass around one defender, who covers the passing lanes and wins the ball when it comes close.</source>
        <translation>Ball halten: drei Angreifer lassen den Ball um einen Verteidiger laufen, der die Passwege zustellt und den Ball erobert, wenn er nahe kommt.</translation>
    </message>
    <message>
        <source>Training  5 : 2</source>
        <translation>Training  5 : 2</translation>
    </message>
    <message>
        <source>5 : 2</source>
        <translation>5 : 2</translation>
    </message>
    <message>
        <source>Keeping the ball against two defenders: one wins the ball, the other blocks it.</source>
        <translation>Ball halten gegen zwei Verteidiger: einer erobert den Ball, der andere stellt den Passweg zu.</translation>
    </message>
    <message>
        <source>Training   3 : 3</source>
        <translation>Training   3 : 3</translation>
    </message>
    <message>
        <source>3 : 3</source>
        <translation>3 : 3</translation>
    </message>
    <message>
        <source>Attacking a goal: three attackers against three defenders and a keeper.</source>
        <translation>Angriff aufs Tor: drei Angreifer gegen drei Verteidiger und einen Torwart.</translation>
    </message>
    <message>
        <source>Kelvaro</source>
        <translation>Kelvaro</translation>
    </message>
    <message>
        <source>Kelvaro1</source>
        <translation>Kelvaro1</translation>
    </message>
    <message>
        <source>Tactics board with your own team of ten field players and a keeper, placed in your formation and labelled with your member names.</source>
        <translation>Taktiktafel mit Ihrer eigenen Mannschaft aus zehn Feldspielern und einem Torwart, in Ihrer Formation aufgestellt und mit Ihren Spielernamen beschriftet.</translation>
    </message>
    <message>
        <source>Kelvaro2</source>
        <translation>Kelvaro2</translation>
    </message>
    <message>
        <source>Tactics board with both teams, each in its formation; your team in blue, the opponents in red.</source>
        <translation>Taktiktafel mit beiden Mannschaften, jede in ihrer Formation; Ihre Mannschaft in Blau, der Gegner in Rot.</translation>
    </message>
    <message>
        <source>Drill  </source>
        <translation>Übung  </translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>A drill of your own: players, keepers, computer defenders, equipment and marks where you put them, on the pitch you choose; then play it as any board.</source>
        <translation>Eine eigene Übung: Spieler, Torwarte, Computer-Verteidiger, Material und Markierungen, wo Sie sie hinsetzen, auf dem Spielfeld Ihrer Wahl; dann spielen Sie sie ab wie jede Tafel.</translation>
    </message>
</context>
<context>
    <name>kel::BoardToolbar</name>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>Speed (%1 / %2)</source>
        <translation>Tempo (%1 / %2)</translation>
    </message>
    <message>
        <source>Save to library…</source>
        <translation>In der Bibliothek speichern…</translation>
    </message>
</context>
<context>
    <name>kel::BoardWindow</name>
    <message>
        <source>Playing is for watching: F9 carries on live from here</source>
        <translation>Die Wiedergabe ist zum Ansehen: F9 macht von hier aus live weiter</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on   F9: carry on live</source>
        <translation>❚❚ Angehalten   F8: weiter   F9: live weitermachen</translation>
    </message>
    <message>
        <source>▶ Playing   F8: pause   F9: carry on live</source>
        <translation>▶ Wiedergabe   F8: anhalten   F9: live weitermachen</translation>
    </message>
    <message>
        <source>   pen (P)</source>
        <translation>   Stift (P)</translation>
    </message>
    <message>
        <source>❚❚ Paused   F8: go on</source>
        <translation>❚❚ Angehalten   F8: weiter</translation>
    </message>
    <message>
        <source>Carried on live: the whole story is kept in recent boards</source>
        <translation>Live weitergemacht: der ganze Verlauf bleibt in den zuletzt geöffneten Tafeln</translation>
    </message>
    <message>
        <source>Keys and mouse</source>
        <translation>Tasten und Maus</translation>
    </message>
    <message>
        <source>%1: keys and mouse</source>
        <translation>%1: Tasten und Maus</translation>
    </message>
    <message>
        <source>Paused: P turns the pen on, F9 carries on live</source>
        <translation>Angehalten: P schaltet den Stift ein, F9 macht live weiter</translation>
    </message>
    <message>
        <source>Pictures (*.bmp *.jpg *.jpeg);;All files (*)</source>
        <translation>Bilder (*.bmp *.jpg *.jpeg);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Going to %1…</source>
        <translation>Springe zu %1…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Ghosts on: F9 carries on live beside what really happened</source>
        <translation>Geister an: F9 macht live weiter, daneben läuft, was wirklich geschah</translation>
    </message>
    <message>
        <source>Ghosts off</source>
        <translation>Geister aus</translation>
    </message>
    <message>
        <source>Edit: F3 plays the drill</source>
        <translation>Bearbeiten: F3 spielt die Übung ab</translation>
    </message>
</context>
<context>
    <name>kel::CommandLine</name>
    <message>
        <source>Usage: kelvaro [FILE.kelvaro | FILE.kelvaroplan]
A tactics board and training-drill program for soccer coaches.
FILE.kelvaro      a saved board: opens it and plays it
FILE.kelvaroplan  a session plan: opens it in the plan window
                  (a file renamed without its extension is
                  known by its first line)
Any other argument is ignored: the main menu opens alone.
One Kelvaro runs for each user and display: started again,
it hands its file to the running one, which opens it (once
an open board or dialog has closed), and ends; without a
file it brings the running main menu to the front.
--help            show this text
--version         show the version
See kelvaro(1).
</source>
        <translation>Aufruf: kelvaro [DATEI.kelvaro | DATEI.kelvaroplan]
Taktiktafel und Übungsprogramm für Fußballtrainer.
DATEI.kelvaro      eine gespeicherte Tafel: öffnet sie und spielt sie ab
DATEI.kelvaroplan  ein Trainingsplan: öffnet ihn im Planfenster
                   (eine ohne ihre Endung umbenannte Datei wird
                   an ihrer ersten Zeile erkannt)
Jedes andere Argument wird übergangen: nur das Hauptmenü öffnet sich.
Je Benutzer und Bildschirm läuft ein Kelvaro: erneut gestartet,
übergibt es seine Datei dem laufenden, das sie öffnet (sobald
eine offene Tafel oder ein offener Dialog geschlossen ist), und endet;
ohne Datei holt es das laufende Hauptmenü nach vorn.
--help             zeigt diesen Text
--version          zeigt die Version
Siehe kelvaro(1).
</translation>
    </message>
    <message>
        <source>kelvaro: the running Kelvaro does not answer
</source>
        <translation>kelvaro: das laufende Kelvaro antwortet nicht
</translation>
    </message>
</context>
<context>
    <name>kel::FileDialogs</name>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Special file</source>
        <translation>Spezialdatei</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
</context>
<context>
    <name>kel::Handout</name>
    <message>
        <source>Training session</source>
        <translation>Trainingseinheit</translation>
    </message>
    <message>
        <source>Date: %1</source>
        <translation>Datum: %1</translation>
    </message>
    <message>
        <source>Team: %1</source>
        <translation>Mannschaft: %1</translation>
    </message>
    <message>
        <source>Total: %1 min</source>
        <translation>Gesamt: %1 Min.</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>the handout cannot be drawn on this device</source>
        <translation>das Trainingsblatt kann auf diesem Gerät nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>kel::KeyHelp</name>
    <message>
        <source>Click a player</source>
        <translation>Spieler anklicken</translation>
    </message>
    <message>
        <source>Select it (on the tactics boards you can also drag it)</source>
        <translation>Ihn auswählen (auf den Taktiktafeln können Sie ihn auch ziehen)</translation>
    </message>
    <message>
        <source>Right-click the pitch</source>
        <translation>Rechtsklick aufs Spielfeld</translation>
    </message>
    <message>
        <source>The selected player runs there (in 3 : 1 and 5 : 2 the defenders start playing)</source>
        <translation>Der ausgewählte Spieler läuft dorthin (bei 3 : 1 und 5 : 2 beginnen die Verteidiger zu spielen)</translation>
    </message>
    <message>
        <source>Left-click the pitch</source>
        <translation>Linksklick aufs Spielfeld</translation>
    </message>
    <message>
        <source>The player at the ball kicks it there</source>
        <translation>Der Spieler am Ball spielt ihn dorthin</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Lob the ball to the last point clicked</source>
        <translation>Den Ball als Heber zum zuletzt angeklickten Punkt spielen</translation>
    </message>
    <message>
        <source>1 … 9 (main row)</source>
        <translation>1 … 9 (Ziffernreihe)</translation>
    </message>
    <message>
        <source>Ball speed for the next kick: 1 slow … 9 fast</source>
        <translation>Balltempo für den nächsten Schuss: 1 langsam … 9 schnell</translation>
    </message>
    <message>
        <source>Mouse wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>Zoom in and out about the last point clicked (wherever the pointer is, an open name list too)</source>
        <translation>Um den zuletzt angeklickten Punkt hinein- und herauszoomen (wo auch immer der Mauszeiger ist, auch bei offener Namensliste)</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move the pitch</source>
        <translation>Das Spielfeld verschieben</translation>
    </message>
    <message>
        <source>+ / −</source>
        <translation>+ / −</translation>
    </message>
    <message>
        <source>All players bigger / smaller</source>
        <translation>Alle Spieler größer / kleiner</translation>
    </message>
    <message>
        <source>, / .</source>
        <translation>, / .</translation>
    </message>
    <message>
        <source>Ball smaller / bigger</source>
        <translation>Ball kleiner / größer</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Start the drill again (everything back to its place)</source>
        <translation>Die Übung neu starten (alles zurück an seinen Platz)</translation>
    </message>
    <message>
        <source>P</source>
        <translation>P</translation>
    </message>
    <message>
        <source>Pen on/off: with the pen on, hold the left button and draw (purple); the pen keeps its colour and kind, shown in a chip at the window&apos;s bottom left</source>
        <translation>Stift ein/aus: bei eingeschaltetem Stift die linke Maustaste halten und zeichnen (violett); der Stift behält Farbe und Art, angezeigt unten links im Fenster</translation>
    </message>
    <message>
        <source>F5</source>
        <translation>F5</translation>
    </message>
    <message>
        <source>With the pen on: next pen colour: purple, red, blue, yellow, white, black</source>
        <translation>Bei eingeschaltetem Stift: nächste Stiftfarbe: violett, rot, blau, gelb, weiß, schwarz</translation>
    </message>
    <message>
        <source>F6</source>
        <translation>F6</translation>
    </message>
    <message>
        <source>With the pen on: next stroke kind: freehand; arrow (a pass: press, drag, release; the head lands where you let go); dashed arrow (a run). An arrow starts wherever you press, on a player or the ball too: it never kicks or selects</source>
        <translation>Bei eingeschaltetem Stift: nächste Strichart: Freihand; Pfeil (ein Pass: drücken, ziehen, loslassen; die Spitze landet, wo Sie loslassen); gestrichelter Pfeil (ein Laufweg). Ein Pfeil beginnt, wo immer Sie drücken, auch auf einem Spieler oder dem Ball: er schießt nie und wählt nichts aus</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <source>Take back the last pen stroke (again and again, pen on or off)</source>
        <translation>Den letzten Stiftstrich zurücknehmen (immer wieder, Stift ein oder aus)</translation>
    </message>
    <message>
        <source>C</source>
        <translation>C</translation>
    </message>
    <message>
        <source>Clear the drawing; the pen is purple freehand again</source>
        <translation>Die Zeichnung löschen; der Stift zeichnet wieder violett freihand</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>Save the board as a picture</source>
        <translation>Die Tafel als Bild speichern</translation>
    </message>
    <message>
        <source>E / R / D / X</source>
        <translation>E / R / D / X</translation>
    </message>
    <message>
        <source>Move your whole team left / right / up / down</source>
        <translation>Die ganze eigene Mannschaft nach links / rechts / oben / unten verschieben</translation>
    </message>
    <message>
        <source>Q / W / A / Z</source>
        <translation>Q / W / A / Z</translation>
    </message>
    <message>
        <source>Move the opposing team left / right / up / down</source>
        <translation>Die gegnerische Mannschaft nach links / rechts / oben / unten verschieben</translation>
    </message>
    <message>
        <source>V</source>
        <translation>V</translation>
    </message>
    <message>
        <source>Show or hide your names</source>
        <translation>Eigene Namen ein- oder ausblenden</translation>
    </message>
    <message>
        <source>B</source>
        <translation>B</translation>
    </message>
    <message>
        <source>Show or hide the opponents&apos; names</source>
        <translation>Namen des Gegners ein- oder ausblenden</translation>
    </message>
    <message>
        <source>M / N</source>
        <translation>M / N</translation>
    </message>
    <message>
        <source>Names smaller / larger</source>
        <translation>Namen kleiner / größer</translation>
    </message>
    <message>
        <source>Double-click a name</source>
        <translation>Doppelklick auf einen Namen</translation>
    </message>
    <message>
        <source>Choose another member for that player from the list (double-click the name in the list; a list too long for its box scrolls with its scroll bar)</source>
        <translation>Für diesen Spieler einen anderen Namen aus dem Kader wählen (Doppelklick auf den Namen in der Liste; eine für ihr Feld zu lange Liste lässt sich mit ihrer Bildlaufleiste blättern)</translation>
    </message>
    <message>
        <source>Drag the window&apos;s edge</source>
        <translation>Fensterrand ziehen</translation>
    </message>
    <message>
        <source>Make the board bigger or smaller (it keeps its shape)</source>
        <translation>Die Tafel vergrößern oder verkleinern (sie behält ihre Form)</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>Edit both team names and up to forty member names per team.</source>
        <translation>Beide Mannschaftsnamen und bis zu vierzig Spielernamen je Mannschaft bearbeiten.</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation (ten formations: 4-4-2 flat, diamond and box, 4-3-3, 3-5-2, three kinds of 4-5-1, 3-4-3, 4-4-2 with three holding midfielders).</source>
        <translation>Die Formation jeder Mannschaft wählen (zehn Formationen: 4-4-2 flach, mit Raute und mit Box, 4-3-3, 3-5-2, dreimal 4-5-1, 3-4-3, 4-4-2 mit drei Sechsern).</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>The illustrated manual (several can be open at once).</source>
        <translation>Das bebilderte Handbuch (mehrere können gleichzeitig offen sein).</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Spielfeldfarbe</translation>
    </message>
    <message>
        <source>The pitch colour (Green or White) of the next board.</source>
        <translation>Die Spielfeldfarbe (Grün oder Weiß) der nächsten Tafel.</translation>
    </message>
    <message>
        <source>F3</source>
        <translation>F3</translation>
    </message>
    <message>
        <source>Open a saved board (a .kelvaro file) or a session plan (a .kelvaroplan file); dropping one on the menu opens it too.</source>
        <translation>Eine gespeicherte Tafel (.kelvaro-Datei) oder einen Trainingsplan (.kelvaroplan-Datei) öffnen; eine Datei aufs Menü ziehen öffnet sie ebenfalls.</translation>
    </message>
    <message>
        <source>Session plans: several boards in one plan with minutes and coaching points, a printable handout (PDF) and presenting on a projector (PageDown / PageUp step, Esc ends).</source>
        <translation>Trainingspläne: mehrere Tafeln in einem Plan mit Minuten und Coachingpunkten, ein druckbares Trainingsblatt (PDF) und Präsentieren am Beamer (Bild ab / Bild auf blättert, Esc beendet).</translation>
    </message>
    <message>
        <source>Ctrl+O / Ctrl+Q</source>
        <translation>Strg+O / Strg+Q</translation>
    </message>
    <message>
        <source>Open, as F3 does / quit Kelvaro; the menu bar above holds every command of this window.</source>
        <translation>Öffnen wie mit F3 / Kelvaro beenden; die Menüleiste oben enthält jeden Befehl dieses Fensters.</translation>
    </message>
    <message>
        <source>F1</source>
        <translation>F1</translation>
    </message>
    <message>
        <source>This list (any key or click closes it).</source>
        <translation>Diese Liste (jede Taste oder jeder Klick schließt sie).</translation>
    </message>
    <message>
        <source>The drill library: every drill, board and plan you made and the starter drills, with pictures, search and filters.</source>
        <translation>Die Übungsbibliothek: alle Übungen, Tafeln und Pläne, die Sie erstellt haben, dazu die mitgelieferten Vorlagen, mit Bildern, Suche und Filtern.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySave</name>
    <message>
        <source>Cannot make the library folder &quot;%1&quot;.</source>
        <translation>Der Bibliotheksordner „%1“ kann nicht angelegt werden.</translation>
    </message>
</context>
<context>
    <name>kel::LibrarySaveDialog</name>
    <message>
        <source>Save to library</source>
        <translation>In der Bibliothek speichern</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Titel:</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Altersklasse:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
</context>
<context>
    <name>kel::MainMenuBar</name>
    <message>
        <source>No recent boards or plans</source>
        <translation>Keine zuletzt geöffneten Tafeln oder Pläne</translation>
    </message>
    <message>
        <source>The boards you close and the plans you open show here</source>
        <translation>Hier erscheinen die Tafeln, die Sie schließen, und die Pläne, die Sie öffnen</translation>
    </message>
    <message>
        <source>&amp;Clear list</source>
        <translation>Liste &amp;leeren</translation>
    </message>
    <message>
        <source>Empty this list; the boards and plans stay where they are</source>
        <translation>Diese Liste leeren; die Tafeln und Pläne bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <translation>Ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>Open a saved board or a session plan</source>
        <translation>Eine gespeicherte Tafel oder einen Trainingsplan öffnen</translation>
    </message>
    <message>
        <source>Open &amp;recent</source>
        <translation>&amp;Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>The boards and plans opened last, newest first</source>
        <translation>Die zuletzt geöffneten Tafeln und Pläne, die neuesten zuerst</translation>
    </message>
    <message>
        <source>&amp;Session plans…</source>
        <translation>&amp;Trainingspläne…</translation>
    </message>
    <message>
        <source>Plan a session: boards with minutes and coaching points, a handout, presenting</source>
        <translation>Eine Trainingseinheit planen: Tafeln mit Minuten und Coachingpunkten, ein Trainingsblatt, Präsentieren</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>End Kelvaro</source>
        <translation>Kelvaro beenden</translation>
    </message>
    <message>
        <source>&amp;Boards</source>
        <translation>&amp;Tafeln</translation>
    </message>
    <message>
        <source>New &amp;drill…</source>
        <translation>Neue Ü&amp;bung…</translation>
    </message>
    <message>
        <source>Design a drill of your own: players, keepers, defenders, equipment and marks where you put them; then play it</source>
        <translation>Eine eigene Übung entwerfen: Spieler, Torwarte, Verteidiger, Material und Markierungen, wo Sie sie hinsetzen; dann abspielen</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Mannschaft</translation>
    </message>
    <message>
        <source>&amp;Member…</source>
        <translation>&amp;Kader…</translation>
    </message>
    <message>
        <source>Edit the team names and member names</source>
        <translation>Mannschaftsnamen und Spielernamen bearbeiten</translation>
    </message>
    <message>
        <source>&amp;System…</source>
        <translation>&amp;System…</translation>
    </message>
    <message>
        <source>Choose each team&apos;s formation</source>
        <translation>Die Formation jeder Mannschaft wählen</translation>
    </message>
    <message>
        <source>&amp;Pitch colour</source>
        <translation>S&amp;pielfeldfarbe</translation>
    </message>
    <message>
        <source>The pitch colour of the next board</source>
        <translation>Die Spielfeldfarbe der nächsten Tafel</translation>
    </message>
    <message>
        <source>&amp;Green</source>
        <translation>&amp;Grün</translation>
    </message>
    <message>
        <source>&amp;White</source>
        <translation>&amp;Weiß</translation>
    </message>
    <message>
        <source>A green pitch</source>
        <translation>Ein grünes Spielfeld</translation>
    </message>
    <message>
        <source>A white pitch</source>
        <translation>Ein weißes Spielfeld</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys and mouse</source>
        <translation>&amp;Tasten und Maus</translation>
    </message>
    <message>
        <source>What the buttons and keys of this window do</source>
        <translation>Was die Schaltflächen und Tasten dieses Fensters tun</translation>
    </message>
    <message>
        <source>&amp;Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>The illustrated manual</source>
        <translation>Das bebilderte Handbuch</translation>
    </message>
    <message>
        <source>&amp;About Kelvaro</source>
        <translation>Ü&amp;ber Kelvaro</translation>
    </message>
    <message>
        <source>The version, and where Kelvaro keeps your settings and recent boards</source>
        <translation>Die Version und wo Kelvaro Ihre Einstellungen und zuletzt geöffneten Tafeln ablegt</translation>
    </message>
    <message>
        <source>&amp;Library…</source>
        <translation>Bib&amp;liothek…</translation>
    </message>
    <message>
        <source>Every drill, board and plan you made and the starter drills, with pictures, search and filters</source>
        <translation>Alle Übungen, Tafeln und Pläne, die Sie erstellt haben, und die mitgelieferten Vorlagen, mit Bildern, Suche und Filtern</translation>
    </message>
</context>
<context>
    <name>kel::MainStart</name>
    <message>
        <source>Not Found &quot;Kelvaro.ini&quot;</source>
        <translation>„Kelvaro.ini“ nicht gefunden</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>kel::PenStrokes</name>
    <message>
        <source>arrow</source>
        <translation>Pfeil</translation>
    </message>
    <message>
        <source>dashed arrow</source>
        <translation>gestrichelter Pfeil</translation>
    </message>
    <message>
        <source>freehand</source>
        <translation>Freihand</translation>
    </message>
    <message>
        <source>purple</source>
        <translation>violett</translation>
    </message>
    <message>
        <source>red</source>
        <translation>rot</translation>
    </message>
    <message>
        <source>blue</source>
        <translation>blau</translation>
    </message>
    <message>
        <source>yellow</source>
        <translation>gelb</translation>
    </message>
    <message>
        <source>white</source>
        <translation>weiß</translation>
    </message>
    <message>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
</context>
<context>
    <name>kel::PictureAt</name>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>kel::PictureWriter</name>
    <message>
        <source>the picture is empty</source>
        <translation>das Bild ist leer</translation>
    </message>
    <message>
        <source>the picture is too large for a BMP file</source>
        <translation>das Bild ist zu groß für eine BMP-Datei</translation>
    </message>
</context>
<context>
    <name>kel::Plan</name>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>this is not a Kelvaro session plan (it must begin with &quot;%1%2&quot;)</source>
        <translation>dies ist kein Kelvaro-Trainingsplan (er muss mit „%1%2“ beginnen)</translation>
    </message>
    <message>
        <source>nothing may follow &quot;%1&quot;</source>
        <translation>nach „%1“ darf nichts mehr folgen</translation>
    </message>
    <message>
        <source>the file is cut short (its last line &quot;%1&quot; is missing)</source>
        <translation>die Datei bricht vorzeitig ab (ihre letzte Zeile „%1“ fehlt)</translation>
    </message>
    <message>
        <source>entry %1 has no board (its lines begin with &quot;%2&quot;)</source>
        <translation>Eintrag %1 hat keine Tafel (ihre Zeilen beginnen mit „%2“)</translation>
    </message>
    <message>
        <source>the board of entry %1: %2</source>
        <translation>die Tafel von Eintrag %1: %2</translation>
    </message>
    <message>
        <source>the moment %1 ms is after the end of the board&apos;s story (%2 ms)</source>
        <translation>der Moment %1 ms liegt nach dem Ende des Verlaufs der Tafel (%2 ms)</translation>
    </message>
    <message>
        <source>the stretch to present goes past the end of the board&apos;s story (%1 ms)</source>
        <translation>der zu präsentierende Abschnitt reicht über das Ende des Verlaufs der Tafel hinaus (%1 ms)</translation>
    </message>
    <message>
        <source>the stretch to present ends before it starts</source>
        <translation>der zu präsentierende Abschnitt endet, bevor er beginnt</translation>
    </message>
    <message>
        <source>the boards of the plan play longer than a day in all (%1 ms up to entry %2)</source>
        <translation>die Tafeln des Plans laufen zusammen länger als einen Tag (%1 ms bis Eintrag %2)</translation>
    </message>
    <message>
        <source>a board&apos;s line before the first entry</source>
        <translation>eine Zeile einer Tafel vor dem ersten Eintrag</translation>
    </message>
    <message>
        <source>entry %1 has a second board</source>
        <translation>Eintrag %1 hat eine zweite Tafel</translation>
    </message>
    <message>
        <source>a board&apos;s line begins with &quot;%1&quot;</source>
        <translation>eine Zeile einer Tafel beginnt mit „%1“</translation>
    </message>
    <message>
        <source>%1 belongs before the first entry</source>
        <translation>%1 gehört vor den ersten Eintrag</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>a plan holds at most %1 entries</source>
        <translation>ein Plan fasst höchstens %1 Einträge</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan&apos;s head</source>
        <translation>„%1“ ist keine Zeile des Plankopfs</translation>
    </message>
    <message>
        <source>%1 is given twice in entry %2</source>
        <translation>%1 ist in Eintrag %2 doppelt angegeben</translation>
    </message>
    <message>
        <source>%1 belongs before the entry&apos;s board</source>
        <translation>%1 gehört vor die Tafel des Eintrags</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a line of a plan</source>
        <translation>„%1“ ist keine Zeile eines Plans</translation>
    </message>
</context>
<context>
    <name>kel::PlanFile</name>
    <message>
        <source>Session plans (*.%1);;All files (*)</source>
        <translation>Trainingspläne (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>a session plan</source>
        <translation>ein Trainingsplan</translation>
    </message>
</context>
<context>
    <name>kel::PlanReading</name>
    <message>
        <source>Reading the plan…</source>
        <translation>Plan wird gelesen…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>kel::PlanWindow</name>
    <message>
        <source>e.g. Tuesday: pressing in the middle third</source>
        <translation>z. B. Dienstag: Pressing im mittleren Drittel</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Mannschaft</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>New board</source>
        <translation>Neue Tafel</translation>
    </message>
    <message>
        <source>Add saved board…</source>
        <translation>Gespeicherte Tafel hinzufügen…</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Coachingpunkte, einer pro Zeile</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Eintrag</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Coaching points</source>
        <translation>Coachingpunkte</translation>
    </message>
    <message>
        <source>Picture at</source>
        <translation>Bild bei</translation>
    </message>
    <message>
        <source>Present from</source>
        <translation>Präsentieren ab</translation>
    </message>
    <message>
        <source>Present to</source>
        <translation>Präsentieren bis</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Öffnen…</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Handout PDF…</source>
        <translation>Trainingsblatt (PDF)…</translation>
    </message>
    <message>
        <source>Print…</source>
        <translation>Drucken…</translation>
    </message>
    <message>
        <source>Present</source>
        <translation>Präsentieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No printer is set up; save the handout as a PDF instead</source>
        <translation>Es ist kein Drucker eingerichtet; speichern Sie das Trainingsblatt stattdessen als PDF</translation>
    </message>
    <message>
        <source>%1 (%2 × %3)</source>
        <translation>%1 (%2 × %3)</translation>
    </message>
    <message>
        <source>The screen to present on</source>
        <translation>Der Bildschirm für die Präsentation</translation>
    </message>
    <message>
        <source>%1 to %2: the first input to the end</source>
        <translation>%1 bis %2: von der ersten Aktion bis zum Ende</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a session plan Kelvaro can open:
%2</source>
        <translation>„%1“ ist kein Trainingsplan, den Kelvaro öffnen kann:
%2</translation>
    </message>
    <message>
        <source>Session plan</source>
        <translation>Trainingsplan</translation>
    </message>
    <message>
        <source>New plan</source>
        <translation>Neuer Plan</translation>
    </message>
    <message>
        <source>Session plan: %1%2</source>
        <translation>Trainingsplan: %1%2</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message>
        <source>%1 entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>, total %1 min</source>
        <translation>, insgesamt %1 Min.</translation>
    </message>
    <message>
        <source>the end (%1)</source>
        <translation>das Ende (%1)</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
    <message>
        <source>%1. %2
%3 min</source>
        <translation>%1. %2
%3 Min.</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Wird gezeichnet…</translation>
    </message>
    <message>
        <source>This is not a board Kelvaro can open:
%1</source>
        <translation>Dies ist keine Tafel, die Kelvaro öffnen kann:
%1</translation>
    </message>
    <message>
        <source>A plan holds at most %1 entries.</source>
        <translation>Ein Plan fasst höchstens %1 Einträge.</translation>
    </message>
    <message>
        <source>The boards of a plan play at most a day in all; with this one they would play %1 hours.</source>
        <translation>Die Tafeln eines Plans laufen zusammen höchstens einen Tag; mit dieser würden sie %1 Stunden laufen.</translation>
    </message>
    <message>
        <source>session</source>
        <translation>Trainingseinheit</translation>
    </message>
    <message>
        <source>handout</source>
        <translation>Trainingsblatt</translation>
    </message>
    <message>
        <source>PDF files (*.pdf);;All files (*)</source>
        <translation>PDF-Dateien (*.pdf);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Handout</source>
        <translation>Trainingsblatt</translation>
    </message>
    <message>
        <source>it is the plan itself</source>
        <translation>es ist der Plan selbst</translation>
    </message>
    <message>
        <source>Writing the handout…</source>
        <translation>Trainingsblatt wird geschrieben…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Add a board to the plan first.</source>
        <translation>Fügen Sie dem Plan zuerst eine Tafel hinzu.</translation>
    </message>
    <message>
        <source>The plan has changes that are not saved. Save them?</source>
        <translation>Der Plan hat ungespeicherte Änderungen. Möchten Sie sie speichern?</translation>
    </message>
    <message>
        <source>Some boards of this plan keep ghosts: what really happened beside the play carried on from it.</source>
        <translation>Einige Tafeln dieses Plans enthalten Geister: den tatsächlichen Ablauf neben dem Spiel, das von dort live weiterging.</translation>
    </message>
    <message>
        <source>With ghosts</source>
        <translation>Mit Geistern</translation>
    </message>
    <message>
        <source>Add from the library…</source>
        <translation>Aus der Bibliothek hinzufügen…</translation>
    </message>
</context>
<context>
    <name>kel::PresentWindow</name>
    <message>
        <source>Presenting</source>
        <translation>Präsentation</translation>
    </message>
    <message>
        <source>The plan has no entries   Esc: end</source>
        <translation>Der Plan hat keine Einträge   Esc: beenden</translation>
    </message>
    <message>
        <source>%1 / %2   %3   %4   PageDown: next   PageUp: back   Esc: end</source>
        <translation>%1 / %2   %3   %4   Bild ab: weiter   Bild auf: zurück   Esc: beenden</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>title card</source>
        <translation>Titelseite</translation>
    </message>
    <message>
        <source>%1 / %2</source>
        <translation>%1 / %2</translation>
    </message>
    <message>
        <source>(untitled)</source>
        <translation>(ohne Titel)</translation>
    </message>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
</context>
<context>
    <name>kel::ProfileFile</name>
    <message>
        <source>it is larger than %1 MB, too large to be a settings file</source>
        <translation>sie ist größer als %1 MB, zu groß für eine Einstellungsdatei</translation>
    </message>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>kel::RecentList</name>
    <message>
        <source>%1 (session plan), %2</source>
        <translation>%1 (Trainingsplan), %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
</context>
<context>
    <name>kel::SafeSave</name>
    <message>
        <source>Cannot write &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message>
        <source>the disk quota is used up</source>
        <translation>das Speicherkontingent ist aufgebraucht</translation>
    </message>
    <message>
        <source>the file would be larger than this system allows</source>
        <translation>die Datei wäre größer, als dieses System erlaubt</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>der Datenträger ist schreibgeschützt</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <source>the symbolic links loop (too many levels of symbolic links)</source>
        <translation>die symbolischen Links bilden eine Schleife (zu viele Ebenen symbolischer Links)</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>diese Datei oder dieser Ordner existiert nicht</translation>
    </message>
    <message>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfads ist kein Ordner</translation>
    </message>
    <message>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <source>the disk reported an input/output error</source>
        <translation>der Datenträger meldete einen Ein-/Ausgabefehler</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a regular file</source>
        <translation>„%1“ ist keine normale Datei</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is read-only</source>
        <translation>„%1“ ist schreibgeschützt</translation>
    </message>
    <message>
        <source>no file can be made in its folder</source>
        <translation>in ihrem Ordner kann keine Datei angelegt werden</translation>
    </message>
    <message>
        <source>no file name</source>
        <translation>kein Dateiname</translation>
    </message>
    <message>
        <source>the folder forbids new files and no scratch file can be made in %1: %2</source>
        <translation>der Ordner erlaubt keine neuen Dateien, und in %1 kann keine Zwischendatei angelegt werden: %2</translation>
    </message>
    <message>
        <source>the file is not open</source>
        <translation>die Datei ist nicht geöffnet</translation>
    </message>
    <message>
        <source>no copy of the old file can be kept in %1: %2</source>
        <translation>in %1 kann keine Kopie der alten Datei aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>; the file was left as it was</source>
        <translation>; die Datei blieb, wie sie war</translation>
    </message>
    <message>
        <source>; the old file could not be put back either</source>
        <translation>; auch die alte Datei konnte nicht wiederhergestellt werden</translation>
    </message>
</context>
<context>
    <name>kel::StoryPlayer</name>
    <message>
        <source>no pictures to play the board with</source>
        <translation>keine Bilder, um die Tafel abzuspielen</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Anim</name>
    <message>
        <source>Cannot read &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Main</name>
    <message>
        <source>The question is in existence</source>
        <translation>Es ist ein Problem aufgetreten</translation>
    </message>
    <message>
        <source>forced termination</source>
        <translation>Das Programm wird beendet</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>MainMenu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>Ver 1.2</source>
        <translation>V. 1.2</translation>
    </message>
    <message>
        <source>Coat Color</source>
        <translation>Spielfeldfarbe</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Weiß</translation>
    </message>
    <message>
        <source>Saved boards and session plans (*.%1 *.%2);;Saved boards (*.%1);;Session plans (*.%2);;All files (*)</source>
        <translation>Gespeicherte Tafeln und Trainingspläne (*.%1 *.%2);;Gespeicherte Tafeln (*.%1);;Trainingspläne (*.%2);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>„%1“ ist keine Tafel, die Kelvaro öffnen kann:
%2</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Manual</name>
    <message>
        <source>Run  </source>
        <translation>Lauf  </translation>
    </message>
    <message>
        <source>Kick  </source>
        <translation>Schuss  </translation>
    </message>
    <message>
        <source>Loop  </source>
        <translation>Heber  </translation>
    </message>
    <message>
        <source>Size  </source>
        <translation>Größe  </translation>
    </message>
    <message>
        <source>All Sides  </source>
        <translation>Alle Richtungen  </translation>
    </message>
    <message>
        <source>Zoom  </source>
        <translation>Zoom  </translation>
    </message>
    <message>
        <source>Speed  </source>
        <translation>Tempo  </translation>
    </message>
    <message>
        <source>Reset  </source>
        <translation>Neustart  </translation>
    </message>
    <message>
        <source>Picture Save  </source>
        <translation>Bild speichern  </translation>
    </message>
    <message>
        <source>Pen  </source>
        <translation>Stift  </translation>
    </message>
    <message>
        <source>Pen Clear  </source>
        <translation>Löschen  </translation>
    </message>
    <message>
        <source>Move  </source>
        <translation>Verschieben  </translation>
    </message>
    <message>
        <source>Name Change  </source>
        <translation>Name ändern  </translation>
    </message>
    <message>
        <source>Players Move  </source>
        <translation>Alle verschieben  </translation>
    </message>
    <message>
        <source>Name Visible  </source>
        <translation>Namen anzeigen  </translation>
    </message>
    <message>
        <source>Input Member  </source>
        <translation>Kader eingeben  </translation>
    </message>
    <message>
        <source>Select System  </source>
        <translation>System wählen  </translation>
    </message>
    <message>
        <source>The following  is manual of &quot;DrribleShoot&quot;,&quot;3:1&quot;,&quot;5:2&quot;,&quot;3:3&quot;,&quot;Kelvaro1&quot;,&quot;Kelvaro2&quot;.</source>
        <translation>Es folgt das Handbuch zu „DrribleShoot“, „3:1“, „5:2“, „3:3“, „Kelvaro1“, „Kelvaro2“.</translation>
    </message>
    <message>
        <source>&quot;Enter&quot;Key</source>
        <translation>Taste „Eingabe“</translation>
    </message>
    <message>
        <source>&quot;S&quot;Key</source>
        <translation>Taste „S“</translation>
    </message>
    <message>
        <source>&quot;P&quot;Key </source>
        <translation>Taste „P“ </translation>
    </message>
    <message>
        <source>&quot;C&quot;Key</source>
        <translation>Taste „C“</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Kelvaro1&quot; , &quot;Kelvaro2&quot;.</source>
        <translation>Es folgt das Handbuch zu „Kelvaro1“ und „Kelvaro2“.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;Member&quot;.</source>
        <translation>Es folgt das Handbuch zu „Kader“.</translation>
    </message>
    <message>
        <source>The following  is manual of &quot;System&quot;.</source>
        <translation>Es folgt das Handbuch zu „System“.</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Handbuch</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_Member</name>
    <message>
        <source>Member</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>

The names stay in use until the program ends, but they were not saved.</source>
        <translation>

Die Namen gelten, bis das Programm endet, wurden aber nicht gespeichert.</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_PictureSave</name>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>BMP</source>
        <translation>BMP</translation>
    </message>
    <message>
        <source>JPG</source>
        <translation>JPG</translation>
    </message>
</context>
<context>
    <name>kel::TFrm_System</name>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>MyTeam</source>
        <translation>Eigene Mannschaft</translation>
    </message>
    <message>
        <source>EneTeam</source>
        <translation>Gegner</translation>
    </message>
</context>
<context>
    <name>kel::TimelineBar</name>
    <message>
        <source>Live: F9 plays the board&apos;s story again</source>
        <translation>Live: F9 spielt den Verlauf der Tafel noch einmal ab</translation>
    </message>
</context>
<context>
    <name>kel::TimelineButtons</name>
    <message>
        <source>Speed (%1)</source>
        <translation>Tempo (%1)</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Tempo</translation>
    </message>
    <message>
        <source>drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>whole</source>
        <translation>alles</translation>
    </message>
    <message>
        <source>in–out</source>
        <translation>Abschnitt</translation>
    </message>
    <message>
        <source>off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>kel::designer::DesignerPanel</name>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo (Ctrl+Z)</source>
        <translation>Rückgängig (Strg+Z)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Redo (Ctrl+Shift+Z)</source>
        <translation>Wiederherstellen (Strg+Umschalt+Z)</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Mirror left and right: the selection, or all</source>
        <translation>Links und rechts spiegeln: die Auswahl oder alles</translation>
    </message>
    <message>
        <source>Snap</source>
        <translation>Raster</translation>
    </message>
    <message>
        <source>Snap to a grid</source>
        <translation>Am Raster ausrichten</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Play the drill from this layout (F3)</source>
        <translation>Die Übung ab diesem Aufbau abspielen (F3)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Back to the layout to edit it (F3)</source>
        <translation>Zurück zum Aufbau, um ihn zu bearbeiten (F3)</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Bearbeiten…</translation>
    </message>
    <message>
        <source>Duplicate	Ctrl+D</source>
        <translation>Duplizieren	Strg+D</translation>
    </message>
    <message>
        <source>Delete	Del</source>
        <translation>Löschen	Entf</translation>
    </message>
    <message>
        <source>Title of the drill</source>
        <translation>Titel der Übung</translation>
    </message>
    <message>
        <source>The drill&apos;s title: the window&apos;s caption and its name in a session plan</source>
        <translation>Der Titel der Übung: steht in der Titelleiste des Fensters und ist ihr Name in einem Trainingsplan</translation>
    </message>
</context>
<context>
    <name>kel::designer::DrillEditor</name>
    <message>
        <source>%1: %2.</source>
        <translation>%1: %2.</translation>
    </message>
    <message>
        <source>Move the ball</source>
        <translation>Ball verschieben</translation>
    </message>
    <message>
        <source>Not added</source>
        <translation>Nicht hinzugefügt</translation>
    </message>
    <message>
        <source>Add %1</source>
        <translation>%1 hinzufügen</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Nudge</source>
        <translation>Leicht verschieben</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Reshape</source>
        <translation>Form ändern</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Not duplicated</source>
        <translation>Nicht dupliziert</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Not changed</source>
        <translation>Nicht geändert</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
</context>
<context>
    <name>kel::designer::ItemDialog</name>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Rückennummer</translation>
    </message>
    <message>
        <source>Member</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rolle</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Dashed</source>
        <translation>Gestrichelt</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
</context>
<context>
    <name>kel::designer::LibraryFields</name>
    <message>
        <source>In the library</source>
        <translation>In der Bibliothek</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>Coaching points, one a line</source>
        <translation>Coachingpunkte, einer pro Zeile</translation>
    </message>
    <message>
        <source>Category:</source>
        <translation>Kategorie:</translation>
    </message>
    <message>
        <source>Age group:</source>
        <translation>Altersklasse:</translation>
    </message>
    <message>
        <source>Minutes:</source>
        <translation>Minuten:</translation>
    </message>
</context>
<context>
    <name>kel::designer::Palette</name>
    <message>
        <source>Own player</source>
        <translation>Spieler</translation>
    </message>
    <message>
        <source>Opponent</source>
        <translation>Gegner</translation>
    </message>
    <message>
        <source>Neutral</source>
        <translation>Neutraler</translation>
    </message>
    <message>
        <source>Defender: wins</source>
        <translation>Balleroberer</translation>
    </message>
    <message>
        <source>Defender: blocks</source>
        <translation>Blocker</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Torwart</translation>
    </message>
    <message>
        <source>Rival keeper</source>
        <translation>Gegner-TW</translation>
    </message>
    <message>
        <source>Ball</source>
        <translation>Ball</translation>
    </message>
    <message>
        <source>Cone</source>
        <translation>Hütchen</translation>
    </message>
    <message>
        <source>Pole</source>
        <translation>Stange</translation>
    </message>
    <message>
        <source>Mini-goal</source>
        <translation>Minitor</translation>
    </message>
    <message>
        <source>Flag</source>
        <translation>Fahne</translation>
    </message>
    <message>
        <source>Mannequin</source>
        <translation>Dummy</translation>
    </message>
    <message>
        <source>Ladder</source>
        <translation>Leiter</translation>
    </message>
    <message>
        <source>Hurdle</source>
        <translation>Hürde</translation>
    </message>
    <message>
        <source>Ring</source>
        <translation>Reifen</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Round zone</source>
        <translation>Runde Zone</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Dashed line</source>
        <translation>Strichlinie</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Zone A</source>
        <translation>Zone A</translation>
    </message>
</context>
<context>
    <name>kel::library::Library</name>
    <message>
        <source>&quot;%1&quot; is not a board Kelvaro can open:
%2</source>
        <translation>„%1“ ist keine Tafel, die Kelvaro öffnen kann:
%2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a file that can be copied</source>
        <translation>„%1“ ist keine Datei, die sich kopieren lässt</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be read: %2</source>
        <translation>„%1“ kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be a file&apos;s name</source>
        <translation>„%1“ kann kein Dateiname sein</translation>
    </message>
    <message>
        <source>There is a file named &quot;%1&quot; already.</source>
        <translation>Es gibt bereits eine Datei namens „%1“.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be renamed.</source>
        <translation>„%1“ kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>the file cannot be found (a broken or looping link?)</source>
        <translation>die Datei ist nicht zu finden (eine defekte Verknüpfung oder eine, die auf sich selbst zeigt?)</translation>
    </message>
    <message>
        <source>this is not a regular file</source>
        <translation>dies ist keine normale Datei</translation>
    </message>
    <message>
        <source>the file cannot be read: %1</source>
        <translation>die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>its opening is longer than Kelvaro reads of it</source>
        <translation>ihr Anfang ist länger als das, was Kelvaro davon liest</translation>
    </message>
    <message>
        <source>this is not a session plan of Kelvaro</source>
        <translation>dies ist kein Trainingsplan von Kelvaro</translation>
    </message>
    <message>
        <source>%1 v %2</source>
        <translation>%1 gegen %2</translation>
    </message>
    <message>
        <source>Drill</source>
        <translation>Übung</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Erwachsene</translation>
    </message>
    <message>
        <source>U%1</source>
        <translation>U%1</translation>
    </message>
    <message>
        <source>Any number of players</source>
        <translation>Jede Spielerzahl</translation>
    </message>
    <message>
        <source>Up to 4 players</source>
        <translation>Bis 4 Spieler</translation>
    </message>
    <message>
        <source>5 to 8 players</source>
        <translation>5 bis 8 Spieler</translation>
    </message>
    <message>
        <source>9 to 14 players</source>
        <translation>9 bis 14 Spieler</translation>
    </message>
    <message>
        <source>15 players or more</source>
        <translation>15 Spieler und mehr</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryCard</name>
    <message>
        <source>%1 min</source>
        <translation>%1 Min.</translation>
    </message>
    <message>
        <source>Cannot be read</source>
        <translation>Nicht lesbar</translation>
    </message>
    <message>
        <source>Drawing…</source>
        <translation>Wird gezeichnet…</translation>
    </message>
    <message>
        <source>Starter</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Plan</source>
        <translation>Plan</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryInfoDialog</name>
    <message>
        <source>Category, tags and notes of &quot;%1&quot;</source>
        <translation>Kategorie, Schlagwörter und Notizen von „%1“</translation>
    </message>
    <message>
        <source>&amp;Category:</source>
        <translation>&amp;Kategorie:</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Ohne Altersklasse</translation>
    </message>
    <message>
        <source>&amp;Age group:</source>
        <translation>&amp;Altersklasse:</translation>
    </message>
    <message>
        <source>Not said</source>
        <translation>Keine Angabe</translation>
    </message>
    <message>
        <source> min</source>
        <translation> Min.</translation>
    </message>
    <message>
        <source>&amp;Minutes:</source>
        <translation>&amp;Minuten:</translation>
    </message>
    <message>
        <source>Words to find it by, separated by commas</source>
        <translation>Suchbegriffe, durch Kommas getrennt</translation>
    </message>
    <message>
        <source>&amp;Tags:</source>
        <translation>&amp;Schlagwörter:</translation>
    </message>
    <message>
        <source>One coaching point a line</source>
        <translation>Ein Coachingpunkt pro Zeile</translation>
    </message>
    <message>
        <source>Coaching &amp;points:</source>
        <translation>&amp;Coachingpunkte:</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notizen:</translation>
    </message>
</context>
<context>
    <name>kel::library::LibraryWindow</name>
    <message>
        <source>&quot;%1&quot; cannot be opened:
%2</source>
        <translation>„%1“ kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Abspielen</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Umbenennen…</translation>
    </message>
    <message>
        <source>Edit category, tags and notes…</source>
        <translation>Kategorie, Schlagwörter und Notizen bearbeiten…</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Show the file</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source>Delete (a starter drill stays)</source>
        <translation>Löschen (Vorlagen bleiben erhalten)</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>New name of &quot;%1&quot;:</source>
        <translation>Neuer Name für „%1“:</translation>
    </message>
    <message>
        <source>%1 (copy)</source>
        <translation>%1 (Kopie)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be moved to the trash. Delete it for good?</source>
        <translation>„%1“ kann nicht in den Papierkorb verschoben werden. Endgültig löschen?</translation>
    </message>
    <message>
        <source>&quot;%1&quot; cannot be deleted.</source>
        <translation>„%1“ kann nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Add a folder to the library</source>
        <translation>Ordner zur Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Add from the library</source>
        <translation>Aus der Bibliothek hinzufügen</translation>
    </message>
    <message>
        <source>Drill library</source>
        <translation>Übungsbibliothek</translation>
    </message>
    <message>
        <source>Search: title, category, tag, coaching point</source>
        <translation>Suche: Titel, Kategorie, Schlagwort, Coachingpunkt</translation>
    </message>
    <message>
        <source>Every word you type is looked for in the titles, categories, tags, coaching points and notes (Ctrl+F)</source>
        <translation>Jedes eingegebene Wort wird in Titeln, Kategorien, Schlagwörtern, Coachingpunkten und Notizen gesucht (Strg+F)</translation>
    </message>
    <message>
        <source>All categories</source>
        <translation>Alle Kategorien</translation>
    </message>
    <message>
        <source>All ages</source>
        <translation>Alle Altersklassen</translation>
    </message>
    <message>
        <source>No age group</source>
        <translation>Ohne Altersklasse</translation>
    </message>
    <message>
        <source>Drills, boards and plans</source>
        <translation>Übungen, Tafeln und Pläne</translation>
    </message>
    <message>
        <source>Newest first</source>
        <translation>Neueste zuerst</translation>
    </message>
    <message>
        <source>By title</source>
        <translation>Nach Titel</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add a folder of your boards and drills to the library, or take one out</source>
        <translation>Einen Ordner mit Ihren Tafeln und Übungen zur Bibliothek hinzufügen oder einen herausnehmen</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Take out %1</source>
        <translation>%1 herausnehmen</translation>
    </message>
    <message>
        <source>%1 items</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>%1 of %2 items</source>
        <translation>%1 von %2 Einträgen</translation>
    </message>
    <message>
        <source>Nothing matches: %1</source>
        <translation>Keine Treffer: %1</translation>
    </message>
    <message>
        <source> (looking for more…)</source>
        <translation> (weitere werden gesucht…)</translation>
    </message>
</context>
<context>
    <name>kel::plan::PlanDocument</name>
    <message>
        <source>Edit title</source>
        <translation>Titel bearbeiten</translation>
    </message>
    <message>
        <source>Edit date</source>
        <translation>Datum bearbeiten</translation>
    </message>
    <message>
        <source>Edit team</source>
        <translation>Mannschaft bearbeiten</translation>
    </message>
    <message>
        <source>Edit notes</source>
        <translation>Notizen bearbeiten</translation>
    </message>
    <message>
        <source>Move entry</source>
        <translation>Eintrag verschieben</translation>
    </message>
    <message>
        <source>Edit entry title</source>
        <translation>Titel des Eintrags bearbeiten</translation>
    </message>
    <message>
        <source>Edit minutes</source>
        <translation>Minuten bearbeiten</translation>
    </message>
    <message>
        <source>Edit coaching points</source>
        <translation>Coachingpunkte bearbeiten</translation>
    </message>
    <message>
        <source>Move the picture&apos;s moment</source>
        <translation>Moment des Bildes verschieben</translation>
    </message>
    <message>
        <source>Change the stretch to present</source>
        <translation>Abschnitt für die Präsentation ändern</translation>
    </message>
    <message>
        <source>Add entry</source>
        <translation>Eintrag hinzufügen</translation>
    </message>
    <message>
        <source>Remove entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
</context>
<context>
    <name>kel::story::DrillLayout</name>
    <message>
        <source>a player stands outside the pitch</source>
        <translation>ein Spieler steht außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>a player&apos;s number is not from %1 to %2</source>
        <translation>eine Rückennummer liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>a member name is longer than %1 characters</source>
        <translation>ein Spielername ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>more than %1 own players</source>
        <translation>mehr als %1 eigene Spieler</translation>
    </message>
    <message>
        <source>more than %1 opponents</source>
        <translation>mehr als %1 Gegner</translation>
    </message>
    <message>
        <source>more than %1 neutral players</source>
        <translation>mehr als %1 neutrale Spieler</translation>
    </message>
    <message>
        <source>more than one keeper of a side</source>
        <translation>mehr als ein Torwart auf einer Seite</translation>
    </message>
    <message>
        <source>more than %1 pieces of equipment and marks</source>
        <translation>mehr als %1 Trainingsmaterialien und Markierungen</translation>
    </message>
    <message>
        <source>a mark&apos;s colour is none of the pen&apos;s</source>
        <translation>die Farbe einer Markierung ist keine der Stiftfarben</translation>
    </message>
    <message>
        <source>a piece of equipment is outside the pitch</source>
        <translation>ein Trainingsmaterial liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>a zone is outside the pitch</source>
        <translation>eine Zone liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>a line is outside the pitch</source>
        <translation>eine Linie liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>a text is outside the pitch</source>
        <translation>ein Text liegt außerhalb des Spielfelds</translation>
    </message>
    <message>
        <source>a text&apos;s size is not from %1 to %2</source>
        <translation>die Größe eines Textes liegt nicht zwischen %1 und %2</translation>
    </message>
    <message>
        <source>a text is longer than %1 characters</source>
        <translation>ein Text ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the title is longer than %1 characters</source>
        <translation>der Titel ist länger als %1 Zeichen</translation>
    </message>
    <message>
        <source>the ball is outside the pitch</source>
        <translation>der Ball liegt außerhalb des Spielfelds</translation>
    </message>
</context>
<context>
    <name>kel::story::Library</name>
    <message>
        <source>No category</source>
        <translation>Ohne Kategorie</translation>
    </message>
    <message>
        <source>Warm-up</source>
        <translation>Aufwärmen</translation>
    </message>
    <message>
        <source>Rondo / possession</source>
        <translation>Rondo / Ballbesitz</translation>
    </message>
    <message>
        <source>Passing</source>
        <translation>Passspiel</translation>
    </message>
    <message>
        <source>Dribbling</source>
        <translation>Dribbling</translation>
    </message>
    <message>
        <source>Finishing</source>
        <translation>Torabschluss</translation>
    </message>
    <message>
        <source>Defending</source>
        <translation>Verteidigen</translation>
    </message>
    <message>
        <source>Small-sided game</source>
        <translation>Spielform</translation>
    </message>
    <message>
        <source>Set piece</source>
        <translation>Standards</translation>
    </message>
    <message>
        <source>Tactics</source>
        <translation>Taktik</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <source>Any age</source>
        <translation>Jede Altersklasse</translation>
    </message>
    <message>
        <source>Adults</source>
        <translation>Erwachsene</translation>
    </message>
</context>
<context>
    <name>kel::story::RecentBoards</name>
    <message>
        <source>Closed boards cannot be kept in &quot;%1&quot;: %2</source>
        <translation>Geschlossene Tafeln können nicht in „%1“ aufbewahrt werden: %2</translation>
    </message>
    <message>
        <source>the folder cannot be made</source>
        <translation>der Ordner kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>no free name</source>
        <translation>kein freier Name</translation>
    </message>
    <message>
        <source>This is not said again until Kelvaro starts anew.</source>
        <translation>Dieser Hinweis erscheint erst nach einem Neustart von Kelvaro wieder.</translation>
    </message>
</context>
<context>
    <name>kel::story::Story</name>
    <message>
        <source>minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>the moment</source>
        <translation>der Moment</translation>
    </message>
    <message>
        <source>the stretch to present</source>
        <translation>der zu präsentierende Abschnitt</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a position (a share of the pitch, 0 to 1)</source>
        <translation>„%1“ ist keine Position (ein Anteil des Spielfelds, 0 bis 1)</translation>
    </message>
    <message>
        <source>a position must be 0..1 (a share of the pitch)</source>
        <translation>eine Position muss 0..1 sein (ein Anteil des Spielfelds)</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not one of the pen&apos;s colours</source>
        <translation>„%1“ ist keine der Stiftfarben</translation>
    </message>
    <message>
        <source>a player&apos;s number</source>
        <translation>eine Rückennummer</translation>
    </message>
    <message>
        <source>a defender&apos;s role is win or block</source>
        <translation>die Rolle eines Verteidigers ist win oder block</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is nothing a drill places</source>
        <translation>„%1“ ist nichts, was eine Übung platziert</translation>
    </message>
    <message>
        <source>pitch comes before anything is placed</source>
        <translation>pitch muss vor allem stehen, was platziert wird</translation>
    </message>
    <message>
        <source>pitch is full, half, half goal or grass</source>
        <translation>pitch ist full, half, half goal oder grass</translation>
    </message>
    <message>
        <source>a zone is rect or ellipse</source>
        <translation>eine Zone ist rect oder ellipse</translation>
    </message>
    <message>
        <source>a text&apos;s size</source>
        <translation>die Größe eines Textes</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no line of a drill</source>
        <translation>„%1“ ist keine Zeile einer Übung</translation>
    </message>
    <message>
        <source>a drill&apos;s layout takes at most %1 lines</source>
        <translation>der Aufbau einer Übung hat höchstens %1 Zeilen</translation>
    </message>
    <message>
        <source>a coordinate</source>
        <translation>eine Koordinate</translation>
    </message>
    <message>
        <source>a virtual-key code</source>
        <translation>ein virtueller Tastencode</translation>
    </message>
    <message>
        <source>a picture format</source>
        <translation>ein Bildformat</translation>
    </message>
    <message>
        <source>unknown mouse button &quot;%1&quot;</source>
        <translation>unbekannte Maustaste „%1“</translation>
    </message>
    <message>
        <source>%1 up or %1 down</source>
        <translation>%1 up oder %1 down</translation>
    </message>
    <message>
        <source>a flag</source>
        <translation>ein Schalter (0 oder 1)</translation>
    </message>
    <message>
        <source>a formation</source>
        <translation>eine Formation</translation>
    </message>
    <message>
        <source>a board mode</source>
        <translation>ein Tafelmodus</translation>
    </message>
    <message>
        <source>a member count</source>
        <translation>eine Spielerzahl</translation>
    </message>
    <message>
        <source>a list length</source>
        <translation>eine Listenlänge</translation>
    </message>
    <message>
        <source>the seed</source>
        <translation>der Startwert des Zufalls</translation>
    </message>
    <message>
        <source>board</source>
        <translation>Tafel</translation>
    </message>
    <message>
        <source>team my or team enemy</source>
        <translation>team my oder team enemy</translation>
    </message>
    <message>
        <source>members takes my|enemy, the count read, the list&apos;s length and the names</source>
        <translation>members erwartet my|enemy, die gelesene Anzahl, die Listenlänge und die Namen</translation>
    </message>
    <message>
        <source>members my or members enemy</source>
        <translation>members my oder members enemy</translation>
    </message>
    <message>
        <source>more names than the list&apos;s length</source>
        <translation>mehr Namen als die Listenlänge</translation>
    </message>
    <message>
        <source>more than %1 names</source>
        <translation>mehr als %1 Namen</translation>
    </message>
    <message>
        <source>%1 is given twice</source>
        <translation>%1 ist doppelt angegeben</translation>
    </message>
    <message>
        <source>coat is green or white</source>
        <translation>coat ist green oder white</translation>
    </message>
    <message>
        <source>flags are 0 or 1</source>
        <translation>flags sind 0 oder 1</translation>
    </message>
    <message>
        <source>open takes a board mode %1</source>
        <translation>open erwartet einen Tafelmodus %1</translation>
    </message>
    <message>
        <source>this is not a saved Kelvaro board (it must begin with &quot;%1%2&quot;)</source>
        <translation>dies ist keine gespeicherte Kelvaro-Tafel (sie muss mit „%1%2“ beginnen)</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>\u must be followed by {HEX}</source>
        <translation>auf \u muss {HEX} folgen</translation>
    </message>
    <message>
        <source>\u{...} takes 1 to 6 hex digits</source>
        <translation>\u{...} erwartet 1 bis 6 Hexadezimalziffern</translation>
    </message>
    <message>
        <source>\u{...} is not a character number</source>
        <translation>\u{...} ist keine Zeichennummer</translation>
    </message>
    <message>
        <source>unknown escape \%1 in a quoted name</source>
        <translation>unbekannte Escape-Sequenz \%1 in einem Namen in Anführungszeichen</translation>
    </message>
    <message>
        <source>a quoted name is not closed</source>
        <translation>ein Name in Anführungszeichen ist nicht geschlossen</translation>
    </message>
    <message>
        <source>a quoted name must be followed by a blank</source>
        <translation>auf einen Namen in Anführungszeichen muss ein Leerzeichen folgen</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number</source>
        <translation>„%1“ ist keine Zahl</translation>
    </message>
    <message>
        <source>%1 must be %2..%3</source>
        <translation>%1 muss %2..%3 sein</translation>
    </message>
    <message>
        <source>%1 takes %2 argument(s)</source>
        <translation>%1 erwartet %2 Argument(e)</translation>
    </message>
    <message>
        <source>the format version is not a number</source>
        <translation>die Formatversion ist keine Zahl</translation>
    </message>
    <message>
        <source>the %1 was saved by a newer Kelvaro (%2 format %3%4); this one reads format %5</source>
        <translation>diese Datei (%1) wurde mit einem neueren Kelvaro gespeichert (%2-Format %3%4); diese Version liest Format %5</translation>
    </message>
    <message>
        <source>, Kelvaro %1</source>
        <translation>, Kelvaro %1</translation>
    </message>
    <message>
        <source>unknown %1 format %2</source>
        <translation>unbekanntes %1-Format %2</translation>
    </message>
    <message>
        <source>plan</source>
        <translation>Trainingsplan</translation>
    </message>
    <message>
        <source>the ghost&apos;s input count</source>
        <translation>die Zahl der Eingaben des Geists</translation>
    </message>
    <message>
        <source>the ghost&apos;s length</source>
        <translation>die Länge des Geists</translation>
    </message>
    <message>
        <source>ghost lines need a board of format %1</source>
        <translation>ghost-Zeilen brauchen eine Tafel im Format %1</translation>
    </message>
    <message>
        <source>ghost takes a count and a length, or an input</source>
        <translation>ghost erwartet eine Anzahl und eine Länge oder eine Eingabe</translation>
    </message>
    <message>
        <source>a board has one ghost</source>
        <translation>eine Tafel hat nur einen Geist</translation>
    </message>
    <message>
        <source>the ghost goes on past a day</source>
        <translation>der Geist läuft länger als einen Tag</translation>
    </message>
    <message>
        <source>a ghost line before &quot;ghost COUNT LENGTH&quot;</source>
        <translation>eine ghost-Zeile vor „ghost COUNT LENGTH“</translation>
    </message>
    <message>
        <source>the ghost goes past its length</source>
        <translation>der Geist läuft über seine Länge hinaus</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a ghost&apos;s input</source>
        <translation>„%1“ ist keine Eingabe eines Geists</translation>
    </message>
    <message>
        <source>the ghost has more than its %1 inputs</source>
        <translation>der Geist hat mehr als seine %1 Eingaben</translation>
    </message>
    <message>
        <source>the ghost has %1 of its %2 inputs</source>
        <translation>der Geist hat nur %1 seiner %2 Eingaben</translation>
    </message>
    <message>
        <source>the minutes</source>
        <translation>die Minuten</translation>
    </message>
    <message>
        <source>%1 is empty</source>
        <translation>%1 ist leer</translation>
    </message>
    <message>
        <source>%1 is longer than %2 characters</source>
        <translation>%1 ist länger als %2 Zeichen</translation>
    </message>
    <message>
        <source>%1 is one line (no line break in it)</source>
        <translation>%1 ist eine Zeile (ohne Zeilenumbruch)</translation>
    </message>
    <message>
        <source>category is one of %1</source>
        <translation>category ist eines von %1</translation>
    </message>
    <message>
        <source>age is U%1 to U%2 or adults</source>
        <translation>age ist U%1 bis U%2 oder adults</translation>
    </message>
    <message>
        <source>more than %1 %2 lines</source>
        <translation>mehr als %1 %2-Zeilen</translation>
    </message>
    <message>
        <source>%1 is out of order (category, age, minutes, tag, point, notes, then seed)</source>
        <translation>%1 steht an der falschen Stelle (category, age, minutes, tag, point, notes, dann seed)</translation>
    </message>
    <message>
        <source>members comes before the library&apos;s lines</source>
        <translation>members steht vor den Zeilen der Bibliothek</translation>
    </message>
</context>
<context>
    <name>kel::story::StoryFile</name>
    <message>
        <source>Saved boards (*.%1);;All files (*)</source>
        <translation>Gespeicherte Tafeln (*.%1);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Cannot open &quot;%1&quot;: %2</source>
        <translation>„%1“ kann nicht geöffnet werden: %2</translation>
    </message>
    <message>
        <source>it is too large to be %1</source>
        <translation>sie ist zu groß, um %1 zu sein</translation>
    </message>
    <message>
        <source>there is no such file</source>
        <translation>diese Datei existiert nicht</translation>
    </message>
    <message>
        <source>it is a folder, not a regular file</source>
        <translation>es ist ein Ordner, keine normale Datei</translation>
    </message>
    <message>
        <source>it is not a regular file</source>
        <translation>es ist keine normale Datei</translation>
    </message>
    <message>
        <source>it is not UTF-8 text</source>
        <translation>es ist kein UTF-8-Text</translation>
    </message>
    <message>
        <source>a saved board</source>
        <translation>eine gespeicherte Tafel</translation>
    </message>
</context>
<context>
    <name>kel::video::BoardClip</name>
    <message>
        <source>cancelled</source>
        <translation>abgebrochen</translation>
    </message>
</context>
<context>
    <name>kel::video::EncoderModule</name>
    <message>
        <source>%1: cannot be loaded</source>
        <translation>%1: kann nicht geladen werden</translation>
    </message>
    <message>
        <source>%1 is not this program&apos;s video module</source>
        <translation>%1 ist nicht das Videomodul dieses Programms</translation>
    </message>
    <message>
        <source>%1 belongs to another build of the program (version %2, this one needs %3)</source>
        <translation>%1 gehört zu einem anderen Build des Programms (Version %2, dieses braucht %3)</translation>
    </message>
    <message>
        <source>install the package kelvaro-video</source>
        <translation>installieren Sie das Paket kelvaro-video</translation>
    </message>
    <message>
        <source>build the program with FFmpeg&apos;s libraries installed (libavcodec, libavformat, libavfilter, libswscale, libavutil: see scripts/packages.txt)</source>
        <translation>bauen Sie das Programm mit installierten FFmpeg-Bibliotheken (libavcodec, libavformat, libavfilter, libswscale, libavutil: siehe scripts/packages.txt)</translation>
    </message>
    <message>
        <source>no folder to look in</source>
        <translation>kein Ordner zum Suchen</translation>
    </message>
    <message>
        <source>%1 is in none of %2</source>
        <translation>%1 liegt in keinem von %2</translation>
    </message>
    <message>
        <source>the video encoder module cannot be loaded: %1; %2</source>
        <translation>das Video-Encoder-Modul kann nicht geladen werden: %1; %2</translation>
    </message>
</context>
<context>
    <name>kel::video::StoryVideo</name>
    <message>
        <source>the story cannot be played: %1</source>
        <translation>der Verlauf kann nicht abgespielt werden: %1</translation>
    </message>
    <message>
        <source>the story ends before the video&apos;s start</source>
        <translation>der Verlauf endet vor dem Beginn des Videos</translation>
    </message>
    <message>
        <source>the story&apos;s board ended: %1</source>
        <translation>die Tafel des Verlaufs wurde beendet: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoEncoder</name>
    <message>
        <source>the frame rate is 1 to 100 per second</source>
        <translation>die Bildrate beträgt 1 bis 100 pro Sekunde</translation>
    </message>
    <message>
        <source>a GIF plays at most %1 frames per second</source>
        <translation>ein GIF zeigt höchstens %1 Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>the video encoder module cannot start (version %1)</source>
        <translation>das Video-Encoder-Modul kann nicht starten (Version %1)</translation>
    </message>
    <message>
        <source>the video is not open</source>
        <translation>das Video ist nicht geöffnet</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoMaker</name>
    <message>
        <source>%1 min %2 s</source>
        <translation>%1 Min. %2 s</translation>
    </message>
    <message>
        <source>%1 s</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>A video is being made; wait for it or cancel it.</source>
        <translation>Ein Video wird gerade erstellt; warten Sie darauf oder brechen Sie es ab.</translation>
    </message>
    <message>
        <source>Animated GIF (*.gif)</source>
        <translation>Animiertes GIF (*.gif)</translation>
    </message>
    <message>
        <source>MP4 video (*.mp4)</source>
        <translation>MP4-Video (*.mp4)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Making the video…</source>
        <translation>Video wird erstellt…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Frame %1 of %2, about %3 left</source>
        <translation>Bild %1 von %2, noch etwa %3</translation>
    </message>
    <message>
        <source>The video cannot be made: %1</source>
        <translation>Das Video kann nicht erstellt werden: %1</translation>
    </message>
</context>
<context>
    <name>kel::video::VideoOptionsDialog</name>
    <message>
        <source>Make a video</source>
        <translation>Video erstellen</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>MP4 video</source>
        <translation>MP4-Video</translation>
    </message>
    <message>
        <source>Animated GIF</source>
        <translation>Animiertes GIF</translation>
    </message>
    <message>
        <source>Frames per second</source>
        <translation>Bilder pro Sekunde</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>50</source>
        <translation>50</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>719 × 640</source>
        <translation>719 × 640</translation>
    </message>
    <message>
        <source>1438 × 1280 (2×)</source>
        <translation>1438 × 1280 (2×)</translation>
    </message>
    <message>
        <source>Range</source>
        <translation>Bereich</translation>
    </message>
    <message>
        <source>From the last Enter to the end</source>
        <translation>Vom letzten Druck auf Eingabe bis zum Ende</translation>
    </message>
    <message>
        <source>From the last Enter to now</source>
        <translation>Vom letzten Druck auf Eingabe bis jetzt</translation>
    </message>
    <message>
        <source>The whole story (%1)</source>
        <translation>Der ganze Verlauf (%1)</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>The marked stretch, in to out (%1)</source>
        <translation>Der markierte Abschnitt, Anfang bis Ende (%1)</translation>
    </message>
    <message>
        <source>Save video…</source>
        <translation>Video speichern…</translation>
    </message>
    <message>
        <source>With ghosts: what really happened, see-through</source>
        <translation>Mit Geistern: was wirklich geschah, durchscheinend</translation>
    </message>
</context>
</TS>
