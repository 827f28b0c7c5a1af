<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>HelpWindow</name>
    <message>
        <source>&lt;b&gt;Up&lt;/b&gt; and &lt;b&gt;Down&lt;/b&gt; choose the previous or the next program.</source>
        <translation>&lt;b&gt;Auf&lt;/b&gt; und &lt;b&gt;Ab&lt;/b&gt; wählen das vorige oder das nächste Programm.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Page Up&lt;/b&gt; and &lt;b&gt;Page Down&lt;/b&gt; move a page up or down the list.</source>
        <translation>&lt;b&gt;Bild auf&lt;/b&gt; und &lt;b&gt;Bild ab&lt;/b&gt; blättern eine Seite in der Liste nach oben oder unten.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Home&lt;/b&gt; and &lt;b&gt;End&lt;/b&gt;, in the list, choose the first or the last program.</source>
        <translation>&lt;b&gt;Pos1&lt;/b&gt; und &lt;b&gt;Ende&lt;/b&gt; wählen in der Liste das erste oder das letzte Programm.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Return&lt;/b&gt;, a double-click or &lt;b&gt;Start&lt;/b&gt; starts the chosen program in a window of its own; the launcher stays open.</source>
        <translation>Die &lt;b&gt;Eingabetaste&lt;/b&gt;, ein Doppelklick oder &lt;b&gt;Starten&lt;/b&gt; startet das gewählte Programm in einem eigenen Fenster; der Starter bleibt offen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Escape&lt;/b&gt; empties the filter and gives the whole list back; the chosen program stays chosen.</source>
        <translation>&lt;b&gt;Esc&lt;/b&gt; leert den Filter und zeigt wieder die ganze Liste; das gewählte Programm bleibt gewählt.</translation>
    </message>
    <message>
        <source>Typing while the list has the focus goes on in the filter.</source>
        <translation>Was man tippt, während die Liste den Fokus hat, geht in den Filter.</translation>
    </message>
    <message>
        <source>&lt;b&gt;F1&lt;/b&gt; or &lt;b&gt;Help&lt;/b&gt; opens this help; &lt;b&gt;Ctrl+W&lt;/b&gt; or &lt;b&gt;Ctrl+Q&lt;/b&gt; closes the launcher.</source>
        <translation>&lt;b&gt;F1&lt;/b&gt; oder &lt;b&gt;Hilfe&lt;/b&gt; öffnet diese Hilfe; &lt;b&gt;Strg+W&lt;/b&gt; oder &lt;b&gt;Strg+Q&lt;/b&gt; schließt den Starter.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Version %1. Licence: %2. The toolbox is free software: you may use, copy, change and share it under the terms of that licence, whose text comes with it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Version %1. Lizenz: %2. Der Werkzeugkasten ist freie Software: Sie dürfen ihn nach den Bedingungen dieser Lizenz, deren Text ihm beiliegt, benutzen, kopieren, ändern und weitergeben.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 small programs, one window each, answer the questions of elementary number theory. The launcher lists them by subject (%2), each with its name, the title of its window and what it answers.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 kleine Programme, jedes in seinem Fenster, beantworten Fragen der elementaren Zahlentheorie. Der Starter listet sie nach Themen (%2), jedes mit seinem Namen, dem Titel seines Fensters und dem, was es beantwortet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>&lt;p&gt;In a program, type whole numbers into its boxes, click RUN and read the answer; CLEAR empties the boxes and EXIT closes the window.&lt;/p&gt;</source>
        <translation>&lt;p&gt;In einem Programm tippen Sie ganze Zahlen in seine Felder, klicken auf RUN und lesen die Antwort; CLEAR leert die Felder und EXIT schließt das Fenster.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Finding a program&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Ein Programm finden&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;Type words of what you look for into &lt;b&gt;Find&lt;/b&gt;, such as prime, twin, residue, mod or pi: the list narrows as you type. A word is found inside a program&apos;s file name, or at the start of a word of its name, of what it answers, of its subject or of its search words, so that pi finds the digits of pi and not the primes. Every word typed must be found.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Tippen Sie Wörter des Gesuchten in &lt;b&gt;Suchen&lt;/b&gt;, etwa Prim, Teiler, Rest, mod oder Pi: Die Liste wird beim Tippen kürzer. Ein Wort wird im Dateinamen eines Programms gefunden oder am Anfang eines Wortes seines Namens, dessen, was es beantwortet, seines Themas oder seiner Suchwörter, so dass Pi die Ziffern von Pi findet und nicht die Primzahlen. Die englischen Wörter werden ebenso gefunden. Jedes getippte Wort muss gefunden werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;A greyed program, marked (not available), is not built or not installed, and cannot be started.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Ein ausgegrautes Programm, mit (nicht vorhanden) markiert, ist nicht gebaut oder nicht installiert und kann nicht gestartet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Keys&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Tasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;In this window, &lt;b&gt;Escape&lt;/b&gt; or &lt;b&gt;Ctrl+W&lt;/b&gt; closes it.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Dieses Fenster schließen &lt;b&gt;Esc&lt;/b&gt; oder &lt;b&gt;Strg+W&lt;/b&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1: Help and About</source>
        <translation>%1: Hilfe und Info</translation>
    </message>
    <message>
        <source>The toolbox&apos;s version and licence, how to find and start a program, and the keys. Escape closes it.</source>
        <translation>Version und Lizenz des Werkzeugkastens, wie man ein Programm findet und startet, und die Tasten. Esc schließt sie.</translation>
    </message>
    <message>
        <source>Help and About</source>
        <translation>Hilfe und Info</translation>
    </message>
    <message>
        <source>The help text; the arrow keys and Page Up and Page Down move through it.</source>
        <translation>Der Hilfetext; die Pfeiltasten sowie Bild auf und Bild ab blättern darin.</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Closes the help.</source>
        <translation>Schließt die Hilfe.</translation>
    </message>
</context>
<context>
    <name>LauncherWindow</name>
    <message>
        <source>&amp;Start</source>
        <translation>&amp;Starten</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Find:</source>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>a word of what you look for: prime, twin, residue, mod, pi</source>
        <translation>ein Wort des Gesuchten: Prim, Teiler, Rest, mod, Pi</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Narrows the list to the programs whose name or description holds the words typed. Up and Down choose a program, Return starts it.</source>
        <translation>Beschränkt die Liste auf die Programme, deren Name oder Beschreibung die eingegebenen Wörter enthält. Auf und Ab wählen ein Programm, die Eingabetaste startet es.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programm</translation>
    </message>
    <message>
        <source>What it answers</source>
        <translation>Was es beantwortet</translation>
    </message>
    <message>
        <source>Programs</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>The programs of the toolbox, grouped by subject. Return or a double-click starts the chosen program.</source>
        <translation>Die Programme des Werkzeugkastens, nach Themen geordnet. Die Eingabetaste oder ein Doppelklick startet das gewählte Programm.</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <source>Starts the chosen program in a window of its own.</source>
        <translation>Startet das gewählte Programm in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Opens the toolbox&apos;s help and About: its name, version and licence.</source>
        <translation>Öffnet die Hilfe und die Angaben zum Werkzeugkasten: Name, Version und Lizenz.</translation>
    </message>
    <message>
        <source>Help and About (F1)</source>
        <translation>Hilfe und Info (F1)</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Clear the filter</source>
        <translation>Filter leeren</translation>
    </message>
    <message>
        <source> (not available)</source>
        <translation> (nicht vorhanden)</translation>
    </message>
    <message>
        <source>No program matches these words.</source>
        <translation>Kein Programm passt zu diesen Wörtern.</translation>
    </message>
    <message>
        <source>%1 is not available: it is not built or installed.</source>
        <translation>%1 ist nicht vorhanden: Es ist nicht gebaut oder nicht installiert.</translation>
    </message>
    <message>
        <source>Started %1.</source>
        <translation>%1 gestartet.</translation>
    </message>
    <message>
        <source>%1 could not be started.</source>
        <translation>%1 konnte nicht gestartet werden.</translation>
    </message>
</context>
<context>
    <name>catalogue</name>
    <message>
        <source>primes and factors</source>
        <translation>Primzahlen und Primfaktoren</translation>
    </message>
    <message>
        <source>modular arithmetic</source>
        <translation>modulare Arithmetik</translation>
    </message>
    <message>
        <source>divisors and aliquot sequences</source>
        <translation>Teiler und Inhaltsketten</translation>
    </message>
    <message>
        <source>equations in integers</source>
        <translation>Gleichungen in ganzen Zahlen</translation>
    </message>
    <message>
        <source>sequences and expansions</source>
        <translation>Folgen und Entwicklungen</translation>
    </message>
    <message>
        <source>Primality Test</source>
        <translation>Primzahltest</translation>
    </message>
    <message>
        <source>whether N is prime, and if not its smallest divisor</source>
        <translation>ob N eine Primzahl ist, und wenn nicht, der kleinste Teiler von N</translation>
    </message>
    <message>
        <source>prime,primality,divisor,factor</source>
        <translation>Primzahl, Primzahltest, Teiler, Faktor</translation>
    </message>
    <message>
        <source>Next Prime</source>
        <translation>Nächste Primzahl</translation>
    </message>
    <message>
        <source>the smallest prime above N</source>
        <translation>die kleinste Primzahl größer als N</translation>
    </message>
    <message>
        <source>prime,next prime</source>
        <translation>Primzahl, nächste Primzahl</translation>
    </message>
    <message>
        <source>Prime Factors</source>
        <translation>Primfaktorzerlegung</translation>
    </message>
    <message>
        <source>the prime factors of N</source>
        <translation>die Primfaktoren von N</translation>
    </message>
    <message>
        <source>prime,factor,factorization,factorisation</source>
        <translation>Primzahl, Faktor, Primfaktorzerlegung, Zerlegung</translation>
    </message>
    <message>
        <source>Twin Primes</source>
        <translation>Primzahlzwillinge</translation>
    </message>
    <message>
        <source>the first twenty twin-prime pairs from N on</source>
        <translation>die ersten zwanzig Primzahlzwillinge ab N</translation>
    </message>
    <message>
        <source>prime,twin,twin primes</source>
        <translation>Primzahl, Zwillinge, Primzahlzwillinge</translation>
    </message>
    <message>
        <source>Prime Pairs p and 2p + 1</source>
        <translation>Primzahlpaare p und 2p + 1</translation>
    </message>
    <message>
        <source>the primes p of a range for which 2p + 1 is prime too</source>
        <translation>die Primzahlen p eines Bereichs, für die auch 2p + 1 eine Primzahl ist</translation>
    </message>
    <message>
        <source>prime,safe prime,2p+1</source>
        <translation>Primzahl, sichere Primzahl, 2p+1</translation>
    </message>
    <message>
        <source>Prime Deserts</source>
        <translation>Primzahllücken</translation>
    </message>
    <message>
        <source>the widest gap between consecutive primes in a range</source>
        <translation>die größte Lücke zwischen aufeinanderfolgenden Primzahlen eines Bereichs</translation>
    </message>
    <message>
        <source>prime,gap,prime gap</source>
        <translation>Primzahl, Lücke, Primzahllücke</translation>
    </message>
    <message>
        <source>Primes in a Range</source>
        <translation>Primzahlen in einem Bereich</translation>
    </message>
    <message>
        <source>all primes of a range and their count</source>
        <translation>alle Primzahlen eines Bereichs und ihre Anzahl</translation>
    </message>
    <message>
        <source>prime,list,count,sieve</source>
        <translation>Primzahl, Liste, Anzahl, Sieb</translation>
    </message>
    <message>
        <source>Primes of x² - x + 41</source>
        <translation>Primzahlwerte von x² - x + 41</translation>
    </message>
    <message>
        <source>which values of x^2 - x + 41 are prime over a range of x</source>
        <translation>welche Werte von x^2 - x + 41 für x in einem Bereich Primzahlen sind</translation>
    </message>
    <message>
        <source>prime,polynomial,quadratic</source>
        <translation>Primzahl, Polynom, quadratisch</translation>
    </message>
    <message>
        <source>Sums of Two Primes</source>
        <translation>Summen zweier Primzahlen</translation>
    </message>
    <message>
        <source>every way of writing an even N as a sum of two primes</source>
        <translation>alle Darstellungen einer geraden Zahl N als Summe zweier Primzahlen</translation>
    </message>
    <message>
        <source>prime,sum,even,two primes</source>
        <translation>Primzahl, Summe, gerade, zwei Primzahlen</translation>
    </message>
    <message>
        <source>Modular Power</source>
        <translation>Modulare Potenz</translation>
    </message>
    <message>
        <source>A^B mod C</source>
        <translation>A^B mod C</translation>
    </message>
    <message>
        <source>modular,power,exponent,remainder,mod</source>
        <translation>modular, Potenz, Exponent, Rest, mod</translation>
    </message>
    <message>
        <source>Order Modulo a Prime</source>
        <translation>Ordnung modulo einer Primzahl</translation>
    </message>
    <message>
        <source>the order of A modulo a prime P</source>
        <translation>die Ordnung von A modulo einer Primzahl P</translation>
    </message>
    <message>
        <source>modular,order,primitive root,prime modulus</source>
        <translation>modular, Ordnung, Primitivwurzel, Primzahlmodul</translation>
    </message>
    <message>
        <source>Quadratic Residues</source>
        <translation>Quadratische Reste</translation>
    </message>
    <message>
        <source>the quadratic residues and non-residues of a prime</source>
        <translation>die quadratischen Reste und Nichtreste einer Primzahl</translation>
    </message>
    <message>
        <source>modular,residue,quadratic residue,non-residue,prime modulus</source>
        <translation>modular, Rest, quadratischer Rest, Nichtrest, Primzahlmodul</translation>
    </message>
    <message>
        <source>Least Non-Residue, Prim. Root</source>
        <translation>Kl. Nichtrest, Primitivwurzel</translation>
    </message>
    <message>
        <source>the least quadratic non-residue and least primitive root of a prime</source>
        <translation>der kleinste quadratische Nichtrest und die kleinste Primitivwurzel einer Primzahl</translation>
    </message>
    <message>
        <source>modular,residue,non-residue,primitive root,prime modulus</source>
        <translation>modular, Rest, Nichtrest, Primitivwurzel, Primzahlmodul</translation>
    </message>
    <message>
        <source>Square Roots Modulo a Prime</source>
        <translation>Quadratwurzeln modulo P</translation>
    </message>
    <message>
        <source>the solutions of X^2 = A (mod P)</source>
        <translation>die Lösungen von X^2 = A (mod P)</translation>
    </message>
    <message>
        <source>modular,square root,congruence,residue,prime modulus</source>
        <translation>modular, Quadratwurzel, Kongruenz, Rest, Primzahlmodul</translation>
    </message>
    <message>
        <source>Proper Divisors</source>
        <translation>Echte Teiler</translation>
    </message>
    <message>
        <source>the proper divisors of N, their count and sum</source>
        <translation>die echten Teiler von N, ihre Anzahl und ihre Summe</translation>
    </message>
    <message>
        <source>divisor,sum of divisors,perfect</source>
        <translation>Teiler, Teilersumme, vollkommen</translation>
    </message>
    <message>
        <source>Amicable Numbers</source>
        <translation>Befreundete Zahlen</translation>
    </message>
    <message>
        <source>the amicable numbers below 100000</source>
        <translation>die befreundeten Zahlen unter 100000</translation>
    </message>
    <message>
        <source>amicable,divisor,pairs</source>
        <translation>befreundet, Teiler, Paare</translation>
    </message>
    <message>
        <source>Aliquot Sequences</source>
        <translation>Inhaltsketten</translation>
    </message>
    <message>
        <source>the aliquot sequence of N and how it ends</source>
        <translation>die Inhaltskette von N und wie sie endet</translation>
    </message>
    <message>
        <source>aliquot,divisor,sequence</source>
        <translation>Inhaltskette, aliquot, Teiler, Folge</translation>
    </message>
    <message>
        <source>Sums of Two Squares</source>
        <translation>Summen zweier Quadrate</translation>
    </message>
    <message>
        <source>the ways of writing N as X^2 + Y^2</source>
        <translation>die Darstellungen von N als X^2 + Y^2</translation>
    </message>
    <message>
        <source>squares,sum of two squares,equation</source>
        <translation>Quadrate, Summe zweier Quadrate, Gleichung</translation>
    </message>
    <message>
        <source>Linear Equation Ax + By = C</source>
        <translation>Lineare Gleichung Ax + By = C</translation>
    </message>
    <message>
        <source>the positive solutions of Ax + By = C</source>
        <translation>die positiven Lösungen von Ax + By = C</translation>
    </message>
    <message>
        <source>linear equation,equation,integer solutions</source>
        <translation>lineare Gleichung, Gleichung, ganzzahlige Lösungen, diophantisch</translation>
    </message>
    <message>
        <source>Equation K = A² - B³</source>
        <translation>Gleichung K = A² - B³</translation>
    </message>
    <message>
        <source>the solutions of K = A^2 - B^3 up to a limit</source>
        <translation>die Lösungen von K = A^2 - B^3 bis zu einer Schranke</translation>
    </message>
    <message>
        <source>elliptic curve,cubic,equation</source>
        <translation>elliptische Kurve, kubisch, Gleichung</translation>
    </message>
    <message>
        <source>Pythagorean Triples</source>
        <translation>Pythagoreische Tripel</translation>
    </message>
    <message>
        <source>the Pythagorean triple built from M and N</source>
        <translation>das aus M und N gebildete pythagoreische Tripel</translation>
    </message>
    <message>
        <source>pythagorean,triple,triangle,hypotenuse</source>
        <translation>pythagoreisch, Tripel, Dreieck, Hypotenuse</translation>
    </message>
    <message>
        <source>Sum of Two Predecessors</source>
        <translation>Summe der zwei Vorgänger</translation>
    </message>
    <message>
        <source>the first 73 terms of the sum-of-two-predecessors sequence</source>
        <translation>die ersten 73 Glieder der Folge, in der jedes Glied die Summe seiner zwei Vorgänger ist</translation>
    </message>
    <message>
        <source>sequence,recurrence</source>
        <translation>Folge, Rekursion</translation>
    </message>
    <message>
        <source>The 3n + 1 Sequence</source>
        <translation>Die 3n+1-Folge</translation>
    </message>
    <message>
        <source>the 3n+1 sequence of N</source>
        <translation>die 3n+1-Folge von N</translation>
    </message>
    <message>
        <source>sequence,3n+1,collatz</source>
        <translation>Folge, 3n+1, collatz</translation>
    </message>
    <message>
        <source>Row of the Binomial Triangle</source>
        <translation>Zeile des Binomialdreiecks</translation>
    </message>
    <message>
        <source>row N of the binomial triangle</source>
        <translation>die Zeile N des Binomialdreiecks</translation>
    </message>
    <message>
        <source>binomial,triangle,coefficients,pascal</source>
        <translation>Binomial, Dreieck, Binomialkoeffizienten, pascal</translation>
    </message>
    <message>
        <source>Continued Fraction of √S</source>
        <translation>Kettenbruch von √S</translation>
    </message>
    <message>
        <source>the continued fraction of the square root of S</source>
        <translation>der Kettenbruch der Quadratwurzel aus S</translation>
    </message>
    <message>
        <source>continued fraction,square root</source>
        <translation>Kettenbruch, Quadratwurzel</translation>
    </message>
    <message>
        <source>Fractions Converging to √2</source>
        <translation>Näherungsbrüche von √2</translation>
    </message>
    <message>
        <source>the first 30 fractions converging to the square root of 2</source>
        <translation>die ersten 30 Näherungsbrüche der Quadratwurzel aus 2</translation>
    </message>
    <message>
        <source>square root,fraction,convergents,continued fraction</source>
        <translation>Quadratwurzel, Bruch, Näherungsbrüche, Kettenbruch</translation>
    </message>
    <message>
        <source>Digits of Pi</source>
        <translation>Ziffern von Pi</translation>
    </message>
    <message>
        <source>up to 10000 digits of pi</source>
        <translation>bis zu 10000 Ziffern von Pi</translation>
    </message>
    <message>
        <source>pi,digits</source>
        <translation>Pi, Ziffern, Nachkommastellen</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Usage: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...</source>
        <translation>Aufruf: number-theory-toolbox [--help | --version | --list] [QT-OPTION]...</translation>
    </message>
    <message>
        <source>Opens the window of the %1, which lists its %2 programs
of elementary number theory by subject. Type words of what you look for to
narrow the list; Return starts the chosen program in a window of its own.</source>
        <translation>Öffnet das Fenster von %1, das die %2 Programme
der elementaren Zahlentheorie nach Themen auflistet. Tippen Sie Wörter des
Gesuchten, um die Liste einzuschränken; die Eingabetaste startet das gewählte
Programm in einem eigenen Fenster.</translation>
    </message>
    <message>
        <source>  -h, --help     print this help and exit
      --version  print the version and the licence and exit
      --list     print a line per program and exit: its file name, its menu
                 name, its subject, what it answers and the program that would
                 start ("-" where there is none), separated by tabs</source>
        <translation>  -h, --help     diese Hilfe ausgeben und beenden
      --version  Version und Lizenz ausgeben und beenden
      --list     eine Zeile je Programm ausgeben und beenden: sein Dateiname,
                 sein Name, sein Thema, was es beantwortet und das Programm,
                 das starten würde ("-", wo es keines gibt), durch Tabulatoren
                 getrennt</translation>
    </message>
    <message>
        <source>Qt's standard options, such as -platform NAME, -style NAME and -reverse, are
handed to Qt.</source>
        <translation>Die Standardoptionen von Qt, etwa -platform NAME, -style NAME und -reverse,
werden an Qt weitergegeben.</translation>
    </message>
</context>
<context>
    <name>metainfo</name>
    <message>
        <source>Small programs that answer questions of elementary number theory</source>
        <translation>Kleine Programme, die Fragen der elementaren Zahlentheorie beantworten</translation>
    </message>
</context>
</TS>
